-- Ground floor of the database: extensions, the default privileges of the
-- owner of the schema, the SQL Server built-ins that the statements of the
-- program use, and the two roles that every installation has.

-- crypt()/gen_salt() keep the user passwords as salted Blowfish hashes;
-- unaccent serves the name searches. Both are created before the default
-- privileges below, so their functions keep the usual EXECUTE for everyone.
create extension if not exists pgcrypto;
create extension if not exists unaccent;

-- Functions made from here on by the owner of the migrations are callable
-- only by the roles they are granted to.
alter default privileges revoke execute on functions from public;

-- ---------------------------------------------------------------- roles

-- The shared logon account: it lists the district configurations and checks
-- a login and a password, nothing else. Its password is set by lumorapg-db
-- from the installation's settings, never here.
do $$
begin
    if not exists (select from pg_roles where rolname = 'lumorapg_logon') then
        create role lumorapg_logon login noinherit;
    end if;
end
$$;

-- What every profile may do: read the session's reference rows and run the
-- logon procedures. Each profile role is a member of it.
do $$
begin
    if not exists (select from pg_roles where rolname = 'rollumorapg') then
        create role rollumorapg nologin;
    end if;
end
$$;

-- ---------------------------------------------------------------- built-ins

-- GETDATE(): the server's local date and time at the start of the statement.
create function getdate() returns timestamp
    language sql stable parallel safe
    as $$ select statement_timestamp()::timestamp $$;

-- CONVERT(varchar, d, 103): 'dd/mm/yyyy'.
create function fnData103(d timestamp) returns text
    language sql stable parallel safe
    as $$ select to_char(d, 'DD/MM/YYYY') $$;

-- CONVERT(datetime, t, 103): 'dd/mm/yyyy' or 'dd/mm/yyyy hh:mi[:ss]' (24 h).
-- Blank gives NULL; any other text, or a day that does not exist, is an
-- error rather than a guess. The date and the time are put together without
-- passing through a time zone, so no day loses its midnight to summer time.
create function fnConverterData103(t text) returns timestamp
    language plpgsql stable parallel safe
    as $$
declare
    texto text := btrim(t);
    partes text[];
begin
    if texto is null or texto = '' then
        return null;
    end if;
    partes := regexp_match(texto, '^(\d{1,2}/\d{1,2}/\d{4})(?:\s+(\d{1,2}:\d{2}(?::\d{2}(?:\.\d{1,6})?)?))?$');
    if partes is null then
        raise exception 'Data inválida: "%". Use dd/mm/aaaa ou dd/mm/aaaa hh:mi:ss.', t
            using errcode = '22007';
    end if;
    return to_date(partes[1], 'DD/MM/YYYY') + coalesce(partes[2]::time, time '00:00');
end
$$;

-- ISNULL(a, b). anycompatible lets a column meet a literal or a value of a
-- neighbouring type (isnull(text_col, ''), isnull(numeric_col, 0)).
create function isnull(valor anycompatible, substituto anycompatible) returns anycompatible
    language sql immutable parallel safe
    as $$ select coalesce(valor, substituto) $$;

-- The digits of a masked document number (CPF, CNPJ, CEP, case numbers).
create function fnRemoverMascara(t text) returns text
    language sql immutable parallel safe
    as $$ select regexp_replace(t, '[^0-9]', '', 'g') $$;

grant execute on function getdate(), fnData103(timestamp), fnConverterData103(text),
    isnull(anycompatible, anycompatible), fnRemoverMascara(text) to rollumorapg;
