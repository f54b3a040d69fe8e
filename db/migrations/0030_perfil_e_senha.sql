-- What a running session needs beyond the logon: the list of the user's
-- profiles to change to (also in other districts), the record of the profile
-- chosen last, and the change of the user's own password.

-- ---------------------------------------------------------------- the profiles of a user

-- The same check and the same first rows as before; each row now also says
-- which user-profile row it is, the district's name and principal
-- municipality, and the configuration a session in that district uses. The
-- rows of the chosen configuration's district come first (the logon takes
-- the first row); after them come the user's profiles in the other
-- districts that have a configuration, so that a change of profile can move
-- the session there. A user without a profile in the chosen district gets no
-- row at all, as before.
drop function sp_ValidaUsuario(text, text, integer);

create function sp_ValidaUsuario(login text, senha text, intconfigid integer)
    returns table (
        strMensagem text,
        strUsuarioPerfil text,
        strSenhaPerfil text,
        strPerfil text,
        intPerfilId integer,
        strSetor text,
        intSetorId integer,
        intCartorioId integer,
        intMunicipioId integer,
        intUsuarioPerfilId integer,
        IntMunicipioPrincipalId integer,
        strMunicipio text,
        intConfigIdPerfil integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_usuarioId integer;
    v_hash text;
    v_ativo char(1);
    v_comarca integer;
begin
    select u.intUsuarioId, u.strSenha, u.bolAtivo
      into v_usuarioId, v_hash, v_ativo
      from tblUsuario u
     where lower(btrim(u.strUsuario)) = lower(btrim(sp_ValidaUsuario.login));

    if v_usuarioId is null or v_hash is null or v_hash !~ '^\$2[abxy]\$' then
        -- The same work as a real check, so the answer's delay does not tell
        -- which logins exist.
        perform crypt(coalesce(sp_ValidaUsuario.senha, ''), gen_salt('bf', 8));
        raise exception 'Usuário inexistente ou senha inválida.' using errcode = '28P01';
    end if;
    if sp_ValidaUsuario.senha is null or crypt(sp_ValidaUsuario.senha, v_hash) <> v_hash then
        raise exception 'Usuário inexistente ou senha inválida.' using errcode = '28P01';
    end if;

    if v_ativo is distinct from 'S' then
        return query select 'Usuário inativo. Entre em contato com o administrador.'::text,
            null::text, null::text, null::text, null::integer, null::text, null::integer,
            null::integer, null::integer, null::integer, null::integer, null::text, null::integer;
        return;
    end if;

    select c.intMunicipioId into v_comarca
      from tblConfig c
     where c.intConfigId = sp_ValidaUsuario.intconfigid;
    if v_comarca is null or not exists (
            select from tblUsuarioPerfil up
             where up.intUsuarioId = v_usuarioId and up.bolAtivo = 'S' and up.intMunicipioId = v_comarca) then
        return;
    end if;

    return query
        select ''::text, p.strUsuarioPerfil::text, ''::text, p.strPerfil::text, p.intPerfilId,
               s.strSetor::text, s.intSetorId, up.intCartorioId, up.intMunicipioId,
               up.intUsuarioPerfilId, m.intMunicipioPrincipalId, m.strMunicipio::text,
               sp_ValidaUsuario.intconfigid
          from tblUsuarioPerfil up
          join tblPerfil p on p.intPerfilId = up.intPerfilId
          join tblSetor s on s.intSetorId = up.intSetorId
          join tblMunicipio m on m.intMunicipioId = up.intMunicipioId
         where up.intUsuarioId = v_usuarioId
           and up.bolAtivo = 'S'
           and up.intMunicipioId = v_comarca
         order by p.strPerfil, s.strSetor, up.intUsuarioPerfilId;

    -- In another district the session takes a configuration the user is
    -- linked to there, else the district's first one.
    return query
        select ''::text, p.strUsuarioPerfil::text, ''::text, p.strPerfil::text, p.intPerfilId,
               s.strSetor::text, s.intSetorId, up.intCartorioId, up.intMunicipioId,
               up.intUsuarioPerfilId, m.intMunicipioPrincipalId, m.strMunicipio::text,
               cfg.intConfigId
          from tblUsuarioPerfil up
          join tblPerfil p on p.intPerfilId = up.intPerfilId
          join tblSetor s on s.intSetorId = up.intSetorId
          join tblMunicipio m on m.intMunicipioId = up.intMunicipioId
          join lateral (
                select c.intConfigId
                  from tblConfig c
                 where c.intMunicipioId = up.intMunicipioId
                 order by exists (select from tblUsuarioConfig uc
                                   where uc.intUsuarioId = v_usuarioId
                                     and uc.intConfigId = c.intConfigId) desc,
                          c.intConfigId
                 limit 1) cfg on true
         where up.intUsuarioId = v_usuarioId
           and up.bolAtivo = 'S'
           and up.intMunicipioId <> v_comarca
         order by m.strMunicipio, p.strPerfil, s.strSetor, up.intUsuarioPerfilId;
end
$$;

grant execute on function sp_ValidaUsuario(text, text, integer) to public;
grant execute on function sp_ValidaUsuario(text, text, integer) to lumorapg_logon;
grant execute on function sp_ValidaUsuario(text, text, integer) to rollumorapg;

-- ---------------------------------------------------------------- the profile chosen last

-- Records the profile a user changed to. Only the connected user's own row
-- is written, and only with one of that user's own profile rows, so no
-- session can touch another user's record.
create function sp_GravarPerfilUsuario(p_intUsuarioId integer, p_intUsuarioPerfilId integer)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_linhas integer;
begin
    update tblUsuario u
       set intUsuarioPerfilId = p_intUsuarioPerfilId
     where u.intUsuarioId = p_intUsuarioId
       and lower(btrim(u.strUsuario)) = session_user::text
       and exists (select from tblUsuarioPerfil up
                    where up.intUsuarioPerfilId = p_intUsuarioPerfilId
                      and up.intUsuarioId = u.intUsuarioId);
    get diagnostics v_linhas = row_count;
    return v_linhas;
end
$$;

grant execute on function sp_GravarPerfilUsuario(integer, integer) to rollumorapg;

-- ---------------------------------------------------------------- password change

-- Changes the connected user's own password, checked against the current
-- one: the salted hash of tblUsuario and the password of the user's
-- PostgreSQL login change in one transaction, so they never disagree (a
-- failure of either leaves both as they were). The login's password arrives
-- as a SCRAM verifier made by the client, so the password itself never
-- appears in a statement the server could log. Answers 1 when the password
-- changed, 0 when the current password is wrong or the login is not the
-- connected user's.
create function sp_AlterarSenha(login text, senhaAtual text, senhaNova text, verificadorNovo text)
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
       set strSenha = crypt(sp_AlterarSenha.senhaNova, gen_salt('bf', 8))
     where intUsuarioId = v_usuarioId;
    execute format('alter role %I password %L', v_login, sp_AlterarSenha.verificadorNovo);
    return 1;
end
$$;

grant execute on function sp_AlterarSenha(text, text, text, text) to rollumorapg;
