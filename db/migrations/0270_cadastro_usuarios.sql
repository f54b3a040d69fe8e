-- The register of users: each user row with its own PostgreSQL login, made,
-- switched off and on, and given a temporary password only through the
-- functions below. They run as a role that can manage login roles and
-- nothing else (CREATEROLE, no superuser), and they take the operator from
-- session_user and his active profile rows, never from an argument: an
-- operator without the unrestricted profile (11) acts only in the districts
-- he administers, never on himself or on a holder of profile 11, never
-- grants profile 10 or 11 and never resets a profile-11 password. Each
-- refusal is SQLSTATE 42501, whoever calls and however.

-- ---------------------------------------------------------------- columns

-- 'S' while the password is one an administrator handed out: the logon
-- makes the user change it before anything else.
alter table tblUsuario
    add column if not exists bolSenhaTemporaria char(1) not null default 'N'
        check (bolSenhaTemporaria in ('S', 'N'));
-- The district whose administrator made the user: a user without any profile
-- row yet belongs to it.
alter table tblUsuario
    add column if not exists intMunicipioCadastroId integer references tblMunicipio;

-- New users are numbered from here, far above every fixed id of the data
-- loaded before the register existed.
create sequence if not exists seqUsuario start with 100000;

-- ---------------------------------------------------------------- the owner role

do $$
begin
    if not exists (select from pg_roles where rolname = 'lumorapg_cadastro_usuarios') then
        create role lumorapg_cadastro_usuarios nologin createrole;
    else
        alter role lumorapg_cadastro_usuarios nologin createrole nosuperuser nocreatedb
            noreplication nobypassrls;
    end if;
end
$$;

grant select, insert, update on tblUsuario to lumorapg_cadastro_usuarios;
grant select, insert, update, delete on tblUsuarioPerfil, tblUsuarioConfig
    to lumorapg_cadastro_usuarios;
grant select on tblPerfil, tblConfig, tblMunicipio, tblSetor, tblMunicipioSetor
    to lumorapg_cadastro_usuarios;
grant usage on sequence seqUsuario to lumorapg_cadastro_usuarios;

-- ---------------------------------------------------------------- the operator

-- The connected user, when he is an active user of the register.
create function fnOperadorCadastro() returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select u.intUsuarioId from tblUsuario u
     where lower(btrim(u.strUsuario)) = session_user::text and u.bolAtivo = 'S'
$$;

-- Whether the connected user holds the unrestricted profile (11) in an
-- active row.
create function fnOperadorIrrestrito() returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from tblUsuarioPerfil up
                    where up.intUsuarioId = fnOperadorCadastro()
                      and up.bolAtivo = 'S' and up.intPerfilId = 11)
$$;

-- The districts the connected user administers: those of his active profile
-- rows whose profile shows a menu that reaches the register.
create function fnDistritosAdministrados() returns setof integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select distinct up.intMunicipioId
      from tblUsuarioPerfil up
      join tblPerfil p on p.intPerfilId = up.intPerfilId
      join pg_roles r on r.rolname = p.strUsuarioPerfil
     where up.intUsuarioId = fnOperadorCadastro() and up.bolAtivo = 'S'
       and (pg_has_role(p.strUsuarioPerfil, 'rolAdministracao', 'MEMBER')
            or pg_has_role(p.strUsuarioPerfil, 'rolConfiguracao', 'MEMBER')
            or pg_has_role(p.strUsuarioPerfil, 'rolOperador', 'MEMBER'))
$$;

-- Whether a user belongs to a district: a profile row there, or, without
-- any profile row, made there.
create function fnUsuarioDoDistrito(p_intUsuarioId integer, p_intMunicipioId integer)
    returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from tblUsuarioPerfil up
                    where up.intUsuarioId = p_intUsuarioId and up.intMunicipioId = p_intMunicipioId)
        or (not exists (select from tblUsuarioPerfil up where up.intUsuarioId = p_intUsuarioId)
            and exists (select from tblUsuario u
                         where u.intUsuarioId = p_intUsuarioId
                           and u.intMunicipioCadastroId = p_intMunicipioId))
$$;

-- Refuses (42501) an operator who may not act on the user: someone not in
-- the register at all; without profile 11, himself, a holder of profile 11
-- or a user of none of his districts.
create function fnExigirDireitoSobreUsuario(p_intUsuarioId integer) returns void
    language plpgsql stable security definer
    set search_path = public, pg_temp
    as $$
declare
    v_operador integer := fnOperadorCadastro();
begin
    if v_operador is null then
        raise exception 'Operação não permitida para o usuário logado.' using errcode = '42501';
    end if;
    if fnOperadorIrrestrito() then
        return;
    end if;
    if p_intUsuarioId = v_operador
       or exists (select from tblUsuarioPerfil up
                   where up.intUsuarioId = p_intUsuarioId and up.intPerfilId = 11)
       or not exists (select from fnDistritosAdministrados() d
                       where fnUsuarioDoDistrito(p_intUsuarioId, d)) then
        raise exception 'Operação não permitida para o usuário logado.' using errcode = '42501';
    end if;
end
$$;

-- Whether a login role is a user's own one (LOGIN or, switched off, NOLOGIN;
-- NOINHERIT; no special attribute; not a profile role, not the logon): the
-- only roles these functions ever alter.
create function fnLoginDeUsuario(p_login text) returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select p_login <> 'lumorapg_logon' and p_login not like 'lumorapg\_%' and exists (
        select from pg_roles r
         where r.rolname = p_login and not r.rolinherit and not r.rolsuper
           and not r.rolcreaterole and not r.rolcreatedb and not r.rolreplication
           and not r.rolbypassrls
           and not exists (select from pg_auth_members m
                             join pg_roles g on g.oid = m.roleid
                            where m.member = r.oid and g.rolname = 'rollumorapg'))
$$;

-- The password as the client sends it: the text for the salted hash of the
-- register and the SCRAM verifier for the login.
create function fnExigirSenhaTemporaria(p_senha text, p_verificador text) returns void
    language plpgsql immutable
    set search_path = public, pg_temp
    as $$
begin
    if p_senha is null or length(p_senha) < 8 then
        raise exception 'A senha temporária é curta demais.' using errcode = '22023';
    end if;
    if p_verificador is null
       or p_verificador !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' then
        raise exception 'A senha do login deve chegar como um verificador SCRAM-SHA-256.'
            using errcode = '22023';
    end if;
end
$$;

-- One register change at a time: the uniqueness of login and matrícula is
-- judged with no other change in between.
create function fnTravarCadastroUsuarios() returns void
    language sql volatile
    as $$ select pg_advisory_xact_lock(hashtext('tblUsuario cadastro')) $$;

-- The refusal of a login or matrícula already in use.
create function fnRecusarLoginExistente() returns void
    language plpgsql immutable
    as $$
begin
    raise exception 'Você está informando um(a) LOGIN/MATRÍCULA JÁ EXISTENTE no sistema.'
        using errcode = '23505';
end
$$;

-- ---------------------------------------------------------------- the list

-- The users the operator may see, by name: all with profile 11; without it,
-- only users of the given district (which he must administer) and never a
-- holder of profile 11. The password hash never leaves.
create function fnUsuariosCadastro(p_bolInativos boolean, p_intMunicipioId integer)
    returns table (intUsuarioId integer, strUsuario varchar, strNome varchar,
                   strMatricula varchar, bolAtivo char(1), bolPerfilIrrestrito boolean)
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select u.intUsuarioId, u.strUsuario, u.strNome, u.strMatricula, u.bolAtivo,
           exists (select from tblUsuarioPerfil up
                    where up.intUsuarioId = u.intUsuarioId and up.intPerfilId = 11)
      from tblUsuario u
     where fnOperadorCadastro() is not null
       and (p_bolInativos or u.bolAtivo = 'S')
       and (fnOperadorIrrestrito()
            or (p_intMunicipioId in (select * from fnDistritosAdministrados())
                and fnUsuarioDoDistrito(u.intUsuarioId, p_intMunicipioId)
                and not exists (select from tblUsuarioPerfil up
                                 where up.intUsuarioId = u.intUsuarioId and up.intPerfilId = 11)))
     order by u.strNome, u.strUsuario
$$;

-- The profile rows of a user the operator may see: all of them for profile
-- 11, else only those of the given district, which he must administer.
create function fnPerfisUsuarioCadastro(p_intUsuarioId integer, p_intMunicipioId integer)
    returns table (intUsuarioPerfilId integer, intUsuarioId integer, intMunicipioId integer,
                   strMunicipio varchar, intPerfilId integer, strPerfil varchar,
                   intSetorId integer, strSetor varchar, bolAtivo char(1))
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select up.intUsuarioPerfilId, up.intUsuarioId, up.intMunicipioId, m.strMunicipio,
           up.intPerfilId, p.strPerfil, up.intSetorId, s.strSetor, up.bolAtivo
      from tblUsuarioPerfil up
      join tblMunicipio m on m.intMunicipioId = up.intMunicipioId
      join tblPerfil p on p.intPerfilId = up.intPerfilId
      join tblSetor s on s.intSetorId = up.intSetorId
     where up.intUsuarioId = p_intUsuarioId
       and fnOperadorCadastro() is not null
       and (fnOperadorIrrestrito()
            or (up.intMunicipioId = p_intMunicipioId
                and p_intMunicipioId in (select * from fnDistritosAdministrados())))
     order by m.strMunicipio, p.strPerfil, s.strSetor
$$;

-- ---------------------------------------------------------------- the user

-- Makes a user: his row (numbered from seqUsuario), the salted hash of the
-- temporary password marked as temporary, and his own login role (LOGIN
-- NOINHERIT) with the SCRAM verifier the client made of the same password.
-- Answers the new user's id.
create function fnCadastrarUsuario(p_strUsuario text, p_strNome text, p_strMatricula text,
                                   p_bolAtivo char(1), p_intMunicipioId integer,
                                   p_strSenha text, p_strVerificador text)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_login text := btrim(coalesce(p_strUsuario, ''));
    v_matricula text := btrim(coalesce(p_strMatricula, ''));
    v_id integer;
begin
    if fnOperadorCadastro() is null
       or not coalesce(fnOperadorIrrestrito()
                       or p_intMunicipioId in (select * from fnDistritosAdministrados()), false) then
        raise exception 'Operação não permitida para o usuário logado.' using errcode = '42501';
    end if;
    if v_login = '' then
        raise exception 'É preciso informar o Nome do Usuário!' using errcode = '22023';
    end if;
    if v_matricula = '' then
        raise exception 'É preciso informar a Matrícula do Usuário!' using errcode = '22023';
    end if;
    if v_login !~ '^[A-Za-z0-9._]{1,63}$' then
        raise exception 'O login aceita só letras, dígitos, "." e "_", até 63 caracteres.'
            using errcode = '22023';
    end if;
    perform fnExigirSenhaTemporaria(p_strSenha, p_strVerificador);
    perform fnTravarCadastroUsuarios();
    if exists (select from tblUsuario u where lower(btrim(u.strUsuario)) = lower(v_login))
       or exists (select from pg_roles r where r.rolname = lower(v_login))
       or exists (select from tblUsuario u where btrim(u.strMatricula) = v_matricula) then
        perform fnRecusarLoginExistente();
    end if;

    loop
        v_id := nextval('seqUsuario');
        exit when not exists (select from tblUsuario u where u.intUsuarioId = v_id);
    end loop;
    begin
        insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo,
                                bolSenhaTemporaria, intMunicipioCadastroId)
        values (v_id, upper(v_login), nullif(btrim(coalesce(p_strNome, '')), ''), v_matricula,
                crypt(p_strSenha, gen_salt('bf', 8)),
                case when p_bolAtivo = 'N' then 'N' else 'S' end, 'S', p_intMunicipioId);
        execute format('create role %I %s noinherit password %L', lower(v_login),
                       case when p_bolAtivo = 'N' then 'nologin' else 'login' end, p_strVerificador);
    exception when unique_violation or duplicate_object then
        perform fnRecusarLoginExistente();
    end;
    return v_id;
end
$$;

-- Changes a user's matrícula, name and state. Switched off, his profile rows
-- go off and his login stops logging on; switched on again, he logs on
-- again, with none of his profile rows turned back on.
create function fnAlterarUsuario(p_intUsuarioId integer, p_strNome text, p_strMatricula text,
                                 p_bolAtivo char(1))
    returns void
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_login text;
    v_ativo char(1);
    v_matricula text := btrim(coalesce(p_strMatricula, ''));
begin
    perform fnExigirDireitoSobreUsuario(p_intUsuarioId);
    if v_matricula = '' then
        raise exception 'É preciso informar a Matrícula do Usuário!' using errcode = '22023';
    end if;
    if p_bolAtivo is null or p_bolAtivo not in ('S', 'N') then
        raise exception 'Situação do usuário inválida.' using errcode = '22023';
    end if;
    perform fnTravarCadastroUsuarios();
    select lower(btrim(u.strUsuario)), u.bolAtivo into v_login, v_ativo
      from tblUsuario u where u.intUsuarioId = p_intUsuarioId for update;
    if v_login is null then
        raise exception 'Usuário % não cadastrado.', p_intUsuarioId using errcode = '02000';
    end if;
    if exists (select from tblUsuario u
                where btrim(u.strMatricula) = v_matricula and u.intUsuarioId <> p_intUsuarioId) then
        perform fnRecusarLoginExistente();
    end if;
    if exists (select from pg_roles r where r.rolname = v_login) and not fnLoginDeUsuario(v_login) then
        raise exception 'O papel "%" não é um login de usuário.', v_login using errcode = '42501';
    end if;

    -- The login is switched on before the row, so that the profile roles'
    -- trigger finds a login; and off after the rows, for the same reason.
    if p_bolAtivo = 'S' and v_ativo = 'N' and exists (select from pg_roles r where r.rolname = v_login) then
        execute format('alter role %I login', v_login);
    end if;
    update tblUsuario
       set strNome = nullif(btrim(coalesce(p_strNome, '')), ''), strMatricula = v_matricula,
           bolAtivo = p_bolAtivo
     where intUsuarioId = p_intUsuarioId;
    if p_bolAtivo = 'N' then
        update tblUsuarioPerfil set bolAtivo = 'N'
         where intUsuarioId = p_intUsuarioId and bolAtivo <> 'N';
        if exists (select from pg_roles r where r.rolname = v_login) then
            execute format('alter role %I nologin', v_login);
        end if;
    end if;
end
$$;

-- A new temporary password for a user: the salted hash marked temporary and
-- the login's verifier. A user without a login role yet gets one. Answers
-- the user's login as stored.
create function fnZerarSenhaUsuario(p_intUsuarioId integer, p_strSenha text,
                                    p_strVerificador text)
    returns text
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_usuario text;
    v_login text;
    v_ativo char(1);
begin
    perform fnExigirDireitoSobreUsuario(p_intUsuarioId);
    perform fnExigirSenhaTemporaria(p_strSenha, p_strVerificador);
    select u.strUsuario, lower(btrim(u.strUsuario)), u.bolAtivo into v_usuario, v_login, v_ativo
      from tblUsuario u where u.intUsuarioId = p_intUsuarioId for update;
    if v_login is null then
        raise exception 'Usuário % não cadastrado.', p_intUsuarioId using errcode = '02000';
    end if;
    if not exists (select from pg_roles r where r.rolname = v_login) then
        if v_login !~ '^[a-z0-9._]{1,63}$' then
            raise exception 'O login "%" não serve de papel do banco de dados.', v_login
                using errcode = '22023';
        end if;
        execute format('create role %I %s noinherit', v_login,
                       case when v_ativo = 'S' then 'login' else 'nologin' end);
        perform fnSincronizarPerfisUsuario(p_intUsuarioId);
    elsif not fnLoginDeUsuario(v_login) then
        raise exception 'O papel "%" não é um login de usuário.', v_login using errcode = '42501';
    end if;
    update tblUsuario
       set strSenha = crypt(p_strSenha, gen_salt('bf', 8)), bolSenhaTemporaria = 'S'
     where intUsuarioId = p_intUsuarioId;
    execute format('alter role %I password %L', v_login, p_strVerificador);
    return v_usuario;
end
$$;

-- ---------------------------------------------------------------- profile rows

-- The configuration link of a user in a district, made when missing.
create function fnLigarConfigUsuario(p_intUsuarioId integer, p_intMunicipioId integer)
    returns void
    language sql security definer
    set search_path = public, pg_temp
    as $$
    insert into tblUsuarioConfig (intUsuarioId, intConfigId)
    select p_intUsuarioId, c.intConfigId from tblConfig c
     where c.intMunicipioId = p_intMunicipioId
    on conflict do nothing
$$;

-- The configuration link of a user in a district, taken away once no
-- profile row of his is left there.
create function fnDesligarConfigUsuario(p_intUsuarioId integer, p_intMunicipioId integer)
    returns void
    language sql security definer
    set search_path = public, pg_temp
    as $$
    delete from tblUsuarioConfig uc
     using tblConfig c
     where uc.intUsuarioId = p_intUsuarioId and c.intConfigId = uc.intConfigId
       and c.intMunicipioId = p_intMunicipioId
       and not exists (select from tblUsuarioPerfil up
                        where up.intUsuarioId = p_intUsuarioId
                          and up.intMunicipioId = p_intMunicipioId)
$$;

-- Writes one profile row of a user (a new one when p_intUsuarioPerfilId is
-- null) and keeps his configuration links in step. Answers the row's id.
create function fnGravarPerfilCadastro(p_intUsuarioPerfilId integer, p_intUsuarioId integer,
                                       p_intMunicipioId integer, p_intPerfilId integer,
                                       p_intSetorId integer, p_bolAtivo char(1))
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_irrestrito boolean;
    v_antigo integer;
    v_id integer;
begin
    perform fnExigirDireitoSobreUsuario(p_intUsuarioId);
    v_irrestrito := fnOperadorIrrestrito();
    if p_intMunicipioId is null then
        raise exception 'Você deve selecionar a comarca.' using errcode = '22023';
    end if;
    if p_intPerfilId is null then
        raise exception 'Você deve selecionar o Perfil.' using errcode = '22023';
    end if;
    if p_intSetorId is null then
        raise exception 'Você deve selecionar o Setor.' using errcode = '22023';
    end if;
    if p_bolAtivo is null or p_bolAtivo not in ('S', 'N') then
        raise exception 'Situação do perfil inválida.' using errcode = '22023';
    end if;
    if p_intUsuarioPerfilId is not null then
        select up.intMunicipioId into v_antigo from tblUsuarioPerfil up
         where up.intUsuarioPerfilId = p_intUsuarioPerfilId and up.intUsuarioId = p_intUsuarioId
           for update;
        if v_antigo is null then
            raise exception 'Perfil % não é do usuário %.', p_intUsuarioPerfilId, p_intUsuarioId
                using errcode = '02000';
        end if;
    end if;
    if not v_irrestrito then
        if p_intPerfilId in (10, 11)
           or p_intMunicipioId not in (select * from fnDistritosAdministrados())
           or v_antigo not in (select * from fnDistritosAdministrados()) then
            raise exception 'Só pode inserir ou alterar usuários de sua própria comarca'
                using errcode = '42501';
        end if;
    end if;
    if not exists (select from tblMunicipioSetor ms
                    where ms.intMunicipioId = p_intMunicipioId and ms.intSetorId = p_intSetorId) then
        raise exception 'O setor % não existe na comarca %.', p_intSetorId, p_intMunicipioId
            using errcode = '23503';
    end if;
    if exists (select from tblUsuarioPerfil up
                where up.intUsuarioId = p_intUsuarioId and up.intMunicipioId = p_intMunicipioId
                  and up.intPerfilId = p_intPerfilId and up.intSetorId = p_intSetorId
                  and up.intUsuarioPerfilId is distinct from p_intUsuarioPerfilId) then
        raise exception E'Perfil já está cadastrado nesta comarca, neste setor.\rFavor altere o perfil do usuário e tente salvar novamente.'
            using errcode = '23505';
    end if;

    if p_intUsuarioPerfilId is null then
        insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, bolAtivo)
        values (p_intUsuarioId, p_intMunicipioId, p_intPerfilId, p_intSetorId, p_bolAtivo)
        returning intUsuarioPerfilId into v_id;
    else
        update tblUsuarioPerfil
           set intMunicipioId = p_intMunicipioId, intPerfilId = p_intPerfilId,
               intSetorId = p_intSetorId, bolAtivo = p_bolAtivo,
               intCartorioId = case when intMunicipioId = p_intMunicipioId then intCartorioId end
         where intUsuarioPerfilId = p_intUsuarioPerfilId;
        v_id := p_intUsuarioPerfilId;
        if v_antigo <> p_intMunicipioId then
            perform fnDesligarConfigUsuario(p_intUsuarioId, v_antigo);
        end if;
    end if;
    perform fnLigarConfigUsuario(p_intUsuarioId, p_intMunicipioId);
    return v_id;
end
$$;

-- Deletes one profile row of a user, and his configuration link of the
-- district when no other row is left there.
create function fnApagarPerfilCadastro(p_intUsuarioPerfilId integer) returns void
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_usuario integer;
    v_municipio integer;
    v_perfil integer;
begin
    select up.intUsuarioId, up.intMunicipioId, up.intPerfilId into v_usuario, v_municipio, v_perfil
      from tblUsuarioPerfil up where up.intUsuarioPerfilId = p_intUsuarioPerfilId for update;
    if v_usuario is null then
        return;
    end if;
    perform fnExigirDireitoSobreUsuario(v_usuario);
    if not fnOperadorIrrestrito()
       and (v_perfil in (10, 11) or v_municipio not in (select * from fnDistritosAdministrados())) then
        raise exception 'Só pode inserir ou alterar usuários de sua própria comarca'
            using errcode = '42501';
    end if;
    delete from tblUsuarioPerfil where intUsuarioPerfilId = p_intUsuarioPerfilId;
    perform fnDesligarConfigUsuario(v_usuario, v_municipio);
end
$$;

-- ---------------------------------------------------------------- the password change

-- Whether the connected user's password is a temporary one.
create function fnSenhaTemporaria() returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select coalesce((select u.bolSenhaTemporaria = 'S' from tblUsuario u
                      where lower(btrim(u.strUsuario)) = session_user::text), false)
$$;

-- The password change of the logon, which also ends a temporary password.
create or replace function sp_AlterarSenha(login text, senhaAtual text, senhaNova text, verificadorNovo text)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_login text := lower(btrim(sp_AlterarSenha.login));
    v_usuarioId integer;
    v_hash text;
begin
    select u.intUsuarioId, u.strSenha
      into v_usuarioId, v_hash
      from tblUsuario u
     where lower(btrim(u.strUsuario)) = v_login;

    if v_usuarioId is null or v_login is distinct from session_user::text
       or v_hash is null or v_hash !~ '^\$2[abxy]\$' then
        -- As long as a real check, so the answer's delay tells nothing.
        perform crypt(coalesce(sp_AlterarSenha.senhaAtual, ''), gen_salt('bf', 8));
        return 0;
    end if;
    if sp_AlterarSenha.senhaAtual is null or crypt(sp_AlterarSenha.senhaAtual, v_hash) <> v_hash then
        return 0;
    end if;

    if sp_AlterarSenha.senhaNova is null or btrim(sp_AlterarSenha.senhaNova) = '' then
        raise exception 'A nova senha está vazia.' using errcode = '22023';
    end if;
    if sp_AlterarSenha.verificadorNovo is null
       or sp_AlterarSenha.verificadorNovo !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$' then
        raise exception 'A senha do login deve chegar como um verificador SCRAM-SHA-256.' using errcode = '22023';
    end if;
    -- Only a user's own login role (LOGIN NOINHERIT, without special
    -- attributes) ever has its password set here.
    if v_login = 'lumorapg_logon' or not exists (
            select from pg_roles r
             where r.rolname = v_login and r.rolcanlogin and not r.rolinherit and not r.rolsuper
               and not r.rolcreaterole and not r.rolcreatedb and not r.rolreplication
               and not r.rolbypassrls) then
        raise exception 'O papel "%" não é um login de usuário.', v_login using errcode = '42501';
    end if;

    update tblUsuario
       set strSenha = crypt(sp_AlterarSenha.senhaNova, gen_salt('bf', 8)), bolSenhaTemporaria = 'N'
     where intUsuarioId = v_usuarioId;
    execute format('alter role %I password %L', v_login, sp_AlterarSenha.verificadorNovo);
    return 1;
end
$$;

-- ---------------------------------------------------------------- owners and rights

do $$
declare
    v_funcao text;
begin
    foreach v_funcao in array array[
        'fnOperadorCadastro()', 'fnOperadorIrrestrito()', 'fnDistritosAdministrados()',
        'fnUsuarioDoDistrito(integer, integer)', 'fnExigirDireitoSobreUsuario(integer)',
        'fnLoginDeUsuario(text)', 'fnUsuariosCadastro(boolean, integer)',
        'fnPerfisUsuarioCadastro(integer, integer)',
        'fnCadastrarUsuario(text, text, text, character, integer, text, text)',
        'fnAlterarUsuario(integer, text, text, character)',
        'fnZerarSenhaUsuario(integer, text, text)',
        'fnLigarConfigUsuario(integer, integer)', 'fnDesligarConfigUsuario(integer, integer)',
        'fnGravarPerfilCadastro(integer, integer, integer, integer, integer, character)',
        'fnApagarPerfilCadastro(integer)']
    loop
        execute format('alter function %s owner to lumorapg_cadastro_usuarios', v_funcao);
        execute format('revoke all on function %s from public', v_funcao);
    end loop;
end
$$;
grant execute on function fnTravarCadastroUsuarios(), fnRecusarLoginExistente(),
    fnExigirSenhaTemporaria(text, text) to lumorapg_cadastro_usuarios;
-- The profile roles' step runs inside the reset of a user without a login yet.
grant execute on function fnSincronizarPerfisUsuario(integer) to lumorapg_cadastro_usuarios;

-- What the register's screen runs: the roles whose menus open it.
grant execute on function fnUsuariosCadastro(boolean, integer),
    fnPerfisUsuarioCadastro(integer, integer),
    fnCadastrarUsuario(text, text, text, character, integer, text, text),
    fnAlterarUsuario(integer, text, text, character),
    fnZerarSenhaUsuario(integer, text, text),
    fnGravarPerfilCadastro(integer, integer, integer, integer, integer, character),
    fnApagarPerfilCadastro(integer)
    to "rolAdministracao", "rolConfiguracao", "rolOperador";

-- The sectors of a district, offered for a profile row.
grant select on tblMunicipioSetor to "rolAdministracao", "rolConfiguracao", "rolOperador";

-- Every logged-on user asks whether his own password is temporary.
revoke all on function fnSenhaTemporaria() from public;
grant execute on function fnSenhaTemporaria() to rollumorapg;
