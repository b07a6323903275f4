// Textured, tinted, alpha-blended surfaces without lighting: particles, billboards, glows.
#pragma queue 3000
#pass
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#vertex
out vec4 v_Color;
out vec2 v_UV;
void main()
{
    v_Color = a_Color;
    v_UV = a_UV;
    gl_Position = _MatrixVP * (_Object2World * vec4(a_Position, 1.0));
}
#fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST; // texture placement: scale xy, offset zw
in vec4 v_Color;
in vec2 v_UV;
void main()
{
    fragColor = texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw) * v_Color * _Color;
}
