/*
 * Loads all assets and templates through CheckAll and reports each mistake as a failure of its
 * own.
 */
#include "app/type_list.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using Content = SceneTest;

TEST_F(Content, EveryAssetAndTemplateLoads) {
    // Comes first, so that the types named in the content are known when it is read.
    AddAllTypes(Types());
    for (const std::string& mistake : Shared<Assets>().CheckAll()) ADD_FAILURE() << mistake;
}

}  // namespace
}  // namespace pellowin
