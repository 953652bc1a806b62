void main() {
    oColor = Painted(texture(uPictures, vec3(vTexture, vLayer)));
}
