layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aTexture;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aFlash;

uniform mat4x2 uViewToClip;

out vec2 vTexture;
flat out float vLayer;
out vec4 vTint;
out vec4 vFlash;

void main() {
    gl_Position = vec4(uViewToClip * vec4(aPosition, 0.0, 1.0), 0.0, 1.0);
    vTexture = aTexture.xy;
    vLayer = aTexture.z;
    vTint = aTint;
    vFlash = aFlash;
}
