/*
 * Feeds shader text to the parser and checks the queue, keywords, pass states and split sources
 * that come out, then the reasons given for incomplete shaders. The last test covers the global
 * keywords and values, which are static and stay set until cleared.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"

using namespace lumar::render;

TEST(ShaderParse, ReadsQueueKeywordsAndPassStates)
{
    const char* text = R"(// comment
#pragma queue 3000
#pragma keywords A B
#pass
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#vertex
void main() { gl_Position = vec4(0.0); }
#fragment
void main() { fragColor = vec4(1.0); }
#pass
#pragma blend add
#pragma ztest always
#vertex
void main() {}
#fragment
void main() {}
)";
    std::string error;
    auto s = Shader::Parse("T", text, &error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->queue, 3000);
    EXPECT_EQ(s->keywords, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(s->passes.size(), 2u);
    EXPECT_EQ(s->passes[0].blend, BlendMode::Alpha);
    EXPECT_FALSE(s->passes[0].zWrite);
    EXPECT_EQ(s->passes[0].cull, CullMode::Off);
    EXPECT_NE(s->passes[0].vertexSource.find("gl_Position"), std::string::npos);
    // The text is cut at the #vertex and #fragment markers, so fragment code must not end up in
    // the vertex source.
    EXPECT_EQ(s->passes[0].vertexSource.find("fragColor"), std::string::npos);
    EXPECT_EQ(s->passes[1].blend, BlendMode::Additive);
    EXPECT_EQ(s->passes[1].zTest, DepthTest::Always);
    // The first pass turned depth writing off and the second says nothing about it. Each pass
    // starts from the defaults, so the setting does not carry over.
    EXPECT_TRUE(s->passes[1].zWrite);
}

// A shader needs at least one pass, and each pass needs both stages. Passes are counted from 0 in
// the message: in the last case the first pass is complete and the second has only a fragment
// stage, so the error names "pass 1".
TEST(ShaderParse, RejectsShadersWithoutCompletePasses)
{
    const struct
    {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "no pass"},
        {"#pragma queue 2000\n", "no pass"},
        {"#vertex\nvoid main(){}\n", "lacks"},
        {"#vertex\nvoid main(){}\n#fragment\nvoid main(){}\n#pass\n#fragment\nvoid main(){}\n", "pass 1"},
    };
    for (const auto& c : cases)
    {
        std::string error;
        EXPECT_EQ(Shader::Parse("Bad", c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST(ShaderGlobals, KeywordsAndValuesAreSharedUntilCleared)
{
    // Removes globals that other tests may have set, as the final check expects the float table to
    // be empty.
    Shader::ClearGlobals();
    Shader::EnableKeyword("SOFT_SHADOW_4x4");
    Shader::SetGlobalFloat("_bias", 0.01f);
    EXPECT_TRUE(Shader::IsKeywordEnabled("SOFT_SHADOW_4x4"));
    EXPECT_FLOAT_EQ(Shader::Globals().floats.at("_bias"), 0.01f);
    Shader::DisableKeyword("SOFT_SHADOW_4x4");
    EXPECT_FALSE(Shader::IsKeywordEnabled("SOFT_SHADOW_4x4"));
    Shader::ClearGlobals();
    EXPECT_TRUE(Shader::Globals().floats.empty());
}
