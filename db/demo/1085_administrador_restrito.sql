-- A restricted administrator of Vila Quiraz (login admrestrito, password
-- lumora): profile 10, the administration and system configuration menus
-- without the unrestricted profile, so the register of users shows him only
-- the users of his district and refuses him himself, the unrestricted
-- administrator and the profiles 10 and 11.

do $$
declare
    v_grupo text;
begin
    if not exists (select from pg_roles where rolname = 'perfil_administrador_restrito') then
        create role perfil_administrador_restrito nologin;
    end if;
    foreach v_grupo in array array['rollumorapg', 'rolAdministracao', 'rolConfiguracao']
    loop
        if not exists (select from pg_auth_members m
                         join pg_roles g on g.oid = m.roleid
                         join pg_roles r on r.oid = m.member
                        where g.rolname = v_grupo and r.rolname = 'perfil_administrador_restrito') then
            execute format('grant %I to perfil_administrador_restrito', v_grupo);
        end if;
    end loop;
    if not exists (select from pg_roles where rolname = 'admrestrito') then
        create role admrestrito login noinherit password 'lumora';
    else
        alter role admrestrito login noinherit password 'lumora';
    end if;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil) values
    (10, 'Administrador Restrito', 'perfil_administrador_restrito')
on conflict do nothing;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo,
                        intMunicipioCadastroId) values
    (9650, 'ADMRESTRITO', 'Regina Alves Pontes', '9650', crypt('lumora', gen_salt('bf', 8)), 'S',
     2101)
on conflict do nothing;

-- The trigger of tblUsuarioPerfil grants the login its profile.
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo)
select 9650, 2101, 10, 5, null, 'S'
 where not exists (select from tblUsuarioPerfil up where up.intUsuarioId = 9650 and up.intPerfilId = 10);

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values (9650, 1) on conflict do nothing;
