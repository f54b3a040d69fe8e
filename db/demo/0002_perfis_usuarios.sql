-- Demonstration profiles and users of Vila Quiraz. Every demo user logs on
-- with the password lumora:
--   distribuidor  distribution desk
--   escrivao      registry office, in two sectors (a registry office and a
--                 secretariat), so that the choice of profile can be tried
--   juiz          magistrate
--   admin         administrator
-- Roles live in the whole cluster, so each is made only when missing.

-- Profile roles, with the menu roles each profile shows.
do $$
declare
    v_par text[];
    v_grupo text;
begin
    foreach v_par slice 1 in array array[
        ['perfil_distribuicao', 'rolPreDistribuicao'],
        ['perfil_distribuicao', 'rolDistribuicao'],
        ['perfil_distribuicao', 'rolDistribuicaoCadastroProcesso'],
        ['perfil_distribuicao', 'rolConsulta'],
        ['perfil_cartorio', 'rolCartorio'],
        ['perfil_cartorio', 'rolDocumento'],
        ['perfil_cartorio', 'rolConsulta'],
        ['perfil_magistrado', 'rolMagistrado'],
        ['perfil_magistrado', 'rolConsulta'],
        ['perfil_administrador', 'rolAdministracao'],
        ['perfil_administrador', 'rolConfiguracao']]
    loop
        if not exists (select from pg_roles where rolname = v_par[1]) then
            execute format('create role %I nologin', v_par[1]);
        end if;
        foreach v_grupo in array array['rollumorapg', v_par[2]]
        loop
            if not exists (select from pg_auth_members m
                             join pg_roles g on g.oid = m.roleid
                             join pg_roles r on r.oid = m.member
                            where g.rolname = v_grupo and r.rolname = v_par[1]) then
                execute format('grant %I to %I', v_grupo, v_par[1]);
            end if;
        end loop;
    end loop;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil) values
    (1, 'Magistrado', 'perfil_magistrado'),
    (3, 'Distribuição', 'perfil_distribuicao'),
    (4, 'Cartório', 'perfil_cartorio'),
    (11, 'Administrador', 'perfil_administrador')
on conflict do nothing;

-- The users' own login roles. NOINHERIT: a session has a profile's rights
-- only after SET ROLE to it.
do $$
declare
    v_login text;
begin
    foreach v_login in array array['distribuidor', 'escrivao', 'juiz', 'admin']
    loop
        if not exists (select from pg_roles where rolname = v_login) then
            execute format('create role %I login noinherit password %L', v_login, 'lumora');
        else
            execute format('alter role %I login noinherit password %L', v_login, 'lumora');
        end if;
    end loop;
end
$$;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (1, 'ADMIN', 'Administrador do Sistema', '0001', crypt('lumora', gen_salt('bf', 8)), 'S'),
    (2, 'DISTRIBUIDOR', 'Dalva Moreira Pacheco', '1020', crypt('lumora', gen_salt('bf', 8)), 'S'),
    (3, 'ESCRIVAO', 'Ernesto Lobato Siqueira', '1031', crypt('lumora', gen_salt('bf', 8)), 'S'),
    (4, 'JUIZ', 'Helena Quiroga Tavares', '2044', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;

-- The trigger of tblUsuarioPerfil grants each user the roles of these rows.
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo) values
    (1, 2101, 11, 5, null, 'S'),
    (2, 2101, 3, 1, null, 'S'),
    (3, 2101, 4, 2, 1, 'S'),
    (3, 2101, 4, 3, 2, 'S'),
    (4, 2101, 1, 4, null, 'S')
on conflict do nothing;

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values
    (1, 1), (2, 1), (3, 1), (4, 1)
on conflict do nothing;
