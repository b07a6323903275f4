// Replacement pass for the custom shadow map: writes each caster's view depth, scaled by 1/far, to red.
#pragma queue 2000
#pass
#pragma cull off
#vertex
uniform float _farplaneScale;
out float v_Depth;
void main()
{
    vec4 world = _Object2World * vec4(a_Position, 1.0);
    v_Depth = (_MatrixV * world).z * _farplaneScale;
    gl_Position = _MatrixVP * world;
}
#fragment
in float v_Depth;
void main()
{
    fragColor = vec4(v_Depth, v_Depth, v_Depth, 1.0);
}
