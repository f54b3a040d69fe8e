-- The register of bailiffs: their address and contacts, the user account
-- the central of writs knows each by (one bailiff per account), and what
-- keeps a bailiff from going.

alter table tblOficialJustica
    add column if not exists strEndereco varchar(150),
    add column if not exists strComplemento varchar(50),
    add column if not exists strBairro varchar(50),
    add column if not exists strCEP varchar(10),
    add column if not exists strFoneComercial varchar(20),
    add column if not exists strCelular varchar(30),
    add column if not exists strFoneResidencial varchar(20),
    add column if not exists strFax varchar(30),
    add column if not exists intMunicipioId integer references tblMunicipio;
create unique index if not exists tblOficialJustica_intUsuarioId_unico
    on tblOficialJustica (intUsuarioId) where intUsuarioId is not null;

-- The users a bailiff's record may name: those working at the central of
-- writs (sector 206) with profile 5, by name.
create function fnUsuariosOficiais() returns table (intUsuarioId integer, strNome varchar,
                                                    strMatricula varchar)
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select distinct u.intUsuarioId, u.strNome, u.strMatricula
      from tblUsuario u
      join tblUsuarioPerfil up on up.intUsuarioId = u.intUsuarioId
     where up.intSetorId = 206 and up.intPerfilId = 5
     order by u.strNome, u.intUsuarioId
$$;

-- Whether a bailiff may go: 2 when a distribution names him through one of
-- his office links, 1 when he only has office links, 0 when neither. Read
-- past the cases' secrecy: only the answer leaves.
create function fnVinculosOficial(p_intOficialJusticaId integer) returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select case
        when exists (select from tblDistribuicao d
                       join tblCartorioOficialJustica co
                         on co.intOficialJusticaId = d.intOficialJusticaId
                        and co.intMunicipioComarcaId = d.intMunicipioComarcaId
                      where d.intOficialJusticaId = p_intOficialJusticaId) then 2
        when exists (select from tblCartorioOficialJustica co
                      where co.intOficialJusticaId = p_intOficialJusticaId) then 1
        else 0 end
$$;

-- "Oficial de Justiça" of the administration menu and of the central of
-- writs' administration.
revoke all on function fnUsuariosOficiais(), fnVinculosOficial(integer) from public;
grant execute on function fnUsuariosOficiais(), fnVinculosOficial(integer)
    to "rolAdministracao", "rolOperador", "rolCentralMandadosAdministrador";
grant select, insert, update, delete on tblOficialJustica
    to "rolAdministracao", "rolOperador", "rolCentralMandadosAdministrador";
