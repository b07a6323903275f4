// The glow of a fish being created: one colour (_Color, its alpha the body's opacity) with a bright rim
// toward the view, alpha-blended and drawn over the effect's sphere.
#pragma queue 3100
#pass
#pragma blend alpha
#pragma zwrite off
#pragma cull back
#vertex
out vec3 v_World;
out vec3 v_Normal;
void main()
{
    vec4 world = _Object2World * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = normalize(mat3(transpose(_World2Object)) * a_Normal);
    gl_Position = _MatrixVP * world;
}
#fragment
uniform vec4 _Color;
in vec3 v_World;
in vec3 v_Normal;
void main()
{
    vec3 view = normalize(_WorldSpaceCameraPos - v_World);
    float rim = pow(1.0 - clamp(abs(dot(normalize(v_Normal), view)), 0.0, 1.0), 2.0);
    vec3 glow = mix(_Color.rgb, vec3(1.0), rim * 0.6);
    float alpha = clamp(_Color.a + rim * 0.7, 0.0, 1.0);
    fragColor = vec4(glow, alpha);
}
