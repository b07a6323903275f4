// Glowing particles drawn over everything (for effects that start inside a body): the sprite's alpha
// (a tile of the sheet) adds the vertex colour and _Color onto what is in front of and behind them.
#pragma queue 3000
#pass
#pragma blend add
#pragma zwrite off
#pragma ztest always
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
in vec4 v_Color;
in vec2 v_UV;
void main()
{
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    fragColor = vec4(c.rgb, c.a);
}
