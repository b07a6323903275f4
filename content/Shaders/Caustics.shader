// Moving light ripples on the sea floor, added on top; "_TintColor" black hides them.
#pragma queue 3000
#pass
#pragma blend add
#pragma zwrite off
#pragma cull off
#vertex
out vec2 v_World;
void main()
{
    vec4 world = _Object2World * vec4(a_Position, 1.0);
    v_World = world.xz;
    gl_Position = _MatrixVP * world;
}
#fragment
uniform vec4 _TintColor;
uniform float _Scale;
in vec2 v_World;
void main()
{
    vec2 p = v_World * max(_Scale, 0.01);
    float t = _Time.y * 0.6;
    float c = sin(p.x + t) * sin(p.y * 1.3 - t * 0.7) + sin((p.x + p.y) * 0.7 + t * 1.1);
    c = pow(clamp(1.0 - abs(c) * 0.8, 0.0, 1.0), 6.0);
    fragColor = vec4(_TintColor.rgb * c * 4.0, 1.0);
}
