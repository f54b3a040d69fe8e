-- The registers of judges and of the courts' judges: a judge's own data and
-- registration number (his key), the number carried to every row that
-- names him when it changes, and the activity of a judge in a court and
-- period counted in one function, which the court-judge screen asks before
-- a link's period changes or the link goes.

-- ---------------------------------------------------------------- judges

alter table tblJuiz
    add column if not exists intMatriculaId integer,
    add column if not exists strEndereco varchar(150),
    add column if not exists strComplemento varchar(50),
    add column if not exists strBairro varchar(50),
    add column if not exists strCEP varchar(10),
    add column if not exists intMunicipioId integer not null default 0,
    add column if not exists strFoneResidencial varchar(20),
    add column if not exists strFoneComercial varchar(20),
    add column if not exists strCelular varchar(30),
    add column if not exists strFax varchar(30),
    add column if not exists strEmail varchar(100);
create unique index if not exists tblJuiz_intMatriculaId on tblJuiz (intMatriculaId);

-- A judge's number is his key: changed, it follows into his court links,
-- distributions, judgments and every other row that names him.
do $$
declare
    v_chave record;
begin
    for v_chave in
        select c.conrelid::regclass as tabela, c.conname, pg_get_constraintdef(c.oid) as definicao
          from pg_constraint c
         where c.contype = 'f' and c.confrelid = 'tbljuiz'::regclass and c.confupdtype <> 'c'
    loop
        execute format('alter table %s drop constraint %I', v_chave.tabela, v_chave.conname);
        execute format('alter table %s add constraint %I %s on update cascade',
                       v_chave.tabela, v_chave.conname, v_chave.definicao);
    end loop;
end
$$;

-- Whether a judge may go: 2 when a distribution names him in one of his
-- court links, 1 when he only has court links, 0 when neither. Read past the
-- cases' secrecy: only the answer leaves.
create function fnVinculosJuiz(p_intJuizId integer) returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select case
        when exists (select from tblDistribuicao d
                       join tblVaraJuiz vj on vj.intJuizId = d.intJuizId and vj.intVaraId = d.intVaraId
                                          and vj.intMunicipioComarcaId = d.intMunicipioComarcaId
                      where d.intJuizId = p_intJuizId) then 2
        when exists (select from tblVaraJuiz vj where vj.intJuizId = p_intJuizId) then 1
        else 0 end
$$;

-- ---------------------------------------------------------------- a judge's activity in a court

-- The judge's activity in the period stored in the link: movements,
-- distributions, judgments and hearings of the district. Distributions
-- count in the link's court; the others count for the cases whose latest
-- distribution in the district is in that court. Rows whose date lies in
-- the new period (when one is given: a change of the period) are not
-- counted, for the new period still holds them. An open end reaches to
-- the end of time. One row per table, in the order shown.
create function fnAtividadesJuizVara(p_intVaraJuizId integer, p_dtaInicioNovo timestamp,
                                     p_dtaTerminoNovo timestamp)
    returns table (intOrdem integer, strTabela text, strRotulo text, intQuantidade integer)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    as $$
declare
    v record;
begin
    select vj.intJuizId, vj.intVaraId, vj.intMunicipioComarcaId,
           coalesce(vj.dtaInicio, '-infinity'::timestamp) as inicio,
           coalesce(vj.dtaTermino, 'infinity'::timestamp) as termino
      into v
      from tblVaraJuiz vj where vj.intVaraJuizId = p_intVaraJuizId;
    if not found then
        raise exception 'Vínculo % não cadastrado.', p_intVaraJuizId using errcode = '02000';
    end if;
    return query
    with ultima as (
        select distinct on (d.intProcessoId) d.intProcessoId, d.intVaraId
          from tblDistribuicao d
         where d.intMunicipioComarcaId = v.intMunicipioComarcaId
         order by d.intProcessoId, d.intDistribuicaoId desc
    ), daVara as (
        select u.intProcessoId from ultima u where u.intVaraId = v.intVaraId
    )
    select 1, 'tblMovimento', 'Movimento(s)', count(*)::integer
      from tblMovimento m
     where m.intJuizId = v.intJuizId and m.intMunicipioComarcaId = v.intMunicipioComarcaId
       and m.dtaMovimento between v.inicio and v.termino
       and m.intProcessoId in (select intProcessoId from daVara)
       and not (p_dtaInicioNovo is not null
                and m.dtaMovimento between p_dtaInicioNovo
                                       and coalesce(p_dtaTerminoNovo, 'infinity'::timestamp))
    union all
    select 2, 'tblDistribuicao', 'Distribuição(ões)', count(*)::integer
      from tblDistribuicao d
     where d.intJuizId = v.intJuizId and d.intMunicipioComarcaId = v.intMunicipioComarcaId
       and d.intVaraId = v.intVaraId
       and d.dtaDistribuicao between v.inicio and v.termino
       and not (p_dtaInicioNovo is not null
                and d.dtaDistribuicao between p_dtaInicioNovo
                                          and coalesce(p_dtaTerminoNovo, 'infinity'::timestamp))
    union all
    select 3, 'tblSentenca', 'Sentença(s)', count(*)::integer
      from tblSentenca s
     where s.intJuizId = v.intJuizId and s.intMunicipioComarcaId = v.intMunicipioComarcaId
       and s.dtaProlatacao between v.inicio and v.termino
       and s.intProcessoId in (select intProcessoId from daVara)
       and not (p_dtaInicioNovo is not null
                and s.dtaProlatacao between p_dtaInicioNovo
                                        and coalesce(p_dtaTerminoNovo, 'infinity'::timestamp))
    union all
    select 4, 'tblAudiencia', 'Audiência(s)', count(*)::integer
      from tblAudiencia a
     where a.intJuizId = v.intJuizId and a.intMunicipioComarcaId = v.intMunicipioComarcaId
       and a.dtaDesignada between v.inicio and v.termino
       and a.intProcessoId in (select intProcessoId from daVara)
       and not (p_dtaInicioNovo is not null
                and a.dtaDesignada between p_dtaInicioNovo
                                       and coalesce(p_dtaTerminoNovo, 'infinity'::timestamp))
     order by 1;
end
$$;

-- ---------------------------------------------------------------- rights

-- "Juiz" and "Vara / Juiz" of the administration menu.
grant insert, update, delete on tblJuiz, tblVaraJuiz to "rolAdministracao", "rolOperador";
revoke all on function fnVinculosJuiz(integer),
    fnAtividadesJuizVara(integer, timestamp, timestamp) from public;
grant execute on function fnVinculosJuiz(integer),
    fnAtividadesJuizVara(integer, timestamp, timestamp) to "rolAdministracao", "rolOperador";

-- "Secretaria / Oficial de Justiça" of the administration menu.
grant select, insert, update, delete on tblCartorioOficialJustica to "rolAdministracao", "rolOperador";

-- "Vara" and "Vara / Cartório" of the system configuration menu; a court and
-- an office are linked once in a district.
create unique index if not exists tblVaraCartorio_par
    on tblVaraCartorio (intMunicipioComarcaId, intVaraId, intCartorioId);
grant insert, update, delete on tblVara, tblVaraCartorio to "rolConfiguracao";
