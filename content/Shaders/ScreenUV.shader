// Blit of the part of a screen-sized texture that lies under a rectangle (offset and size in UV).
#pass
#pragma zwrite off
#pragma cull off
#vertex
out vec2 v_UV;
void main()
{
    v_UV = BlitUV();
    gl_Position = vec4(v_UV * 2.0 - 1.0, 0.0, 1.0);
}
#fragment
uniform sampler2D _MainTex;
uniform float _OffsetU;
uniform float _OffsetV;
uniform float _WidthInUV;
uniform float _HeightInUV;
in vec2 v_UV;
void main()
{
    vec2 uv = vec2(_OffsetU, _OffsetV) + v_UV * vec2(_WidthInUV, _HeightInUV);
    fragColor = vec4(texture(_MainTex, uv).rgb, 1.0);
}
