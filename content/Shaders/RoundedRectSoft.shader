// Blit that keeps the colour and fades alpha out past rounded corners of _Radius, for a rectangle of
// _Width x _Height units; the edge is one unit soft.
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
uniform float _Radius;
uniform float _Width;
uniform float _Height;
in vec2 v_UV;
void main()
{
    vec2 size = vec2(max(_Width, 1.0), max(_Height, 1.0));
    float r = clamp(_Radius, 0.0, 0.5 * min(size.x, size.y));
    vec2 p = abs(v_UV - 0.5) * size;
    vec2 q = p - (0.5 * size - vec2(r));
    float d = length(max(q, vec2(0.0))) - r;
    float alpha = clamp(0.5 - d, 0.0, 1.0);
    fragColor = vec4(texture(_MainTex, v_UV).rgb, alpha);
}
