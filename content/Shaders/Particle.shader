// Soft round particles and billboards: a disc fading to its rim, tinted by the vertex colour and _Color.
// A texture in _MainTex (white by default) shapes it further.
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
in vec4 v_Color;
in vec2 v_UV;
void main()
{
    float d = length(v_UV - vec2(0.5)) * 2.0;
    float disc = 1.0 - smoothstep(0.55, 1.0, d);
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    fragColor = vec4(c.rgb, c.a * disc);
}
