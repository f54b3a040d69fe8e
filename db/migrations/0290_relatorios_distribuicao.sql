-- The distribution listings and statistics: the period reads they run on,
-- the action groups of the external distribution and the filter lists of
-- competences and natures, classes and action types their dialogs offer.

-- ---------------------------------------------------------------- period reads

-- A month of distributions, or of openings, of one district.
create index if not exists tblDistribuicao_periodo on tblDistribuicao (intMunicipioComarcaId, dtaDistribuicao);
create index if not exists tblProcesso_abertura on tblProcesso (intMunicipioComarcaId, dtaAbertura);
-- Whether a case ever had its distribution cancelled (status 5).
create index if not exists tblProcessoStatusHistorico_cancelada
    on tblProcessoStatusHistorico (intProcessoId, intMunicipioComarcaId)
    where intProcessoStatusId = 5;
create index if not exists tblPeticaoIntermediaria_periodo
    on tblPeticaoIntermediaria (intMunicipioComarcaId, dtaPeticaIntermediaria);

-- ---------------------------------------------------------------- action groups

-- A named set of action types per court, of one district: the external
-- distribution counts the cases of its office by these sets. No screen
-- keeps them; they come with the installation.
create table if not exists tblGrupoAcao (
    intGrupoAcaoId integer not null,
    intMunicipioComarcaId integer not null references tblMunicipio,
    strGrupoAcao varchar(150) not null,
    primary key (intGrupoAcaoId, intMunicipioComarcaId)
);

-- An action type as one court of the district takes it, with how many of
-- its cases the court received since when.
create table if not exists tblTipoAcaoVara (
    intTipoAcaoVaraId integer not null,
    intMunicipioComarcaId integer not null,
    intTipoAcaoId integer not null references tblTipoAcao,
    intVaraId integer not null,
    dtaGrupoAcaoVara timestamp,
    intQuantidadeDistrbuicaoVara integer not null default 0,
    primary key (intTipoAcaoVaraId, intMunicipioComarcaId),
    foreign key (intVaraId, intMunicipioComarcaId) references tblVara (intVaraId, intMunicipioComarcaId)
);
create index if not exists tblTipoAcaoVara_tipoacao on tblTipoAcaoVara (intTipoAcaoId, intMunicipioComarcaId);

create table if not exists tblGrupoAcaoTipoAcaoVara (
    intGrupoAcaoId integer not null,
    intTipoAcaoVaraId integer not null,
    intMunicipioComarcaId integer not null,
    primary key (intGrupoAcaoId, intTipoAcaoVaraId, intMunicipioComarcaId),
    foreign key (intGrupoAcaoId, intMunicipioComarcaId) references tblGrupoAcao (intGrupoAcaoId, intMunicipioComarcaId),
    foreign key (intTipoAcaoVaraId, intMunicipioComarcaId)
        references tblTipoAcaoVara (intTipoAcaoVaraId, intMunicipioComarcaId)
);

-- ---------------------------------------------------------------- filter lists

-- The competences and natures a filter offers: with a court, the court's
-- competences and the natures of its court type; without one (NULL), every
-- competence and every nature. A nature's id comes in intCompetenciaId and
-- strTipo tells the two kinds apart. Reference rows only.
create or replace function fnCompetenciaNaturezaFiltro(p_intMunicipioComarcaId integer, p_intVaraId integer)
    returns table (intCompetenciaId integer, strCompetencia text, strTipo text)
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select x.intCompetenciaId, x.strCompetencia, x.strTipo
      from (select c.intCompetenciaId, upper(c.strCompetencia)::text as strCompetencia,
                   'COMPETÊNCIA'::text as strTipo
              from tblCompetencia c
             where p_intVaraId is null
                or exists (select from tblCompetenciaVara cv
                            where cv.intCompetenciaId = c.intCompetenciaId and cv.intVaraId = p_intVaraId
                              and cv.intMunicipioComarcaId = p_intMunicipioComarcaId)
            union
            select n.intNaturezaId, n.strNatureza::text, 'NATUREZA'::text
              from tblNatureza n
             where p_intVaraId is null
                or exists (select from tblNaturezaTipoVara nt
                             join tblVara v on v.intTipoVaraId = nt.intTipoVaraId
                            where nt.intNaturezaId = n.intNaturezaId and v.intVaraId = p_intVaraId
                              and v.intMunicipioComarcaId = p_intMunicipioComarcaId)) x
     order by 2, 3, 1
    $$;

-- The classes and action types a filter offers, by variant: 'INICIAL' every
-- action type and every leaf class; 'TODAS' the action types linked to some
-- nature and the leaf classes linked to some competence; 'COMPETENCIA' the
-- leaf classes of the competence p_id; 'NATUREZA' the action types of the
-- nature p_id. A class's id comes in intTipoAcaoId and strTipo tells the
-- kinds apart. An action type shows with its procedure, a class with the
-- part of its description before the first '|', without the blank before it.
create or replace function fnClasseTipoAcaoFiltro(p_variante text, p_id integer)
    returns table (intTipoAcaoId integer, strTipoAcao text, strTipo text)
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    with tipos as (
        select t.intTipoAcaoId, t.strTipoAcao || ' (' || coalesce(pr.strProcedimento, '') || ')' as strTipoAcao
          from tblTipoAcao t
          left join tblProcedimento pr on pr.intProcedimentoId = t.intProcedimentoId
    ),
    folhas as (
        select c.intClasseCNJId,
               c.strClasseCNJ || ' (' ||
               case when position('|' in coalesce(c.strClasseCNJDescricao, '')) > 1
                    then left(c.strClasseCNJDescricao, position('|' in c.strClasseCNJDescricao) - 2)
                    else coalesce(c.strClasseCNJDescricao, '') end || ')' as strTipoAcao
          from tblClasseCNJ c
         where not exists (select from tblClasseCNJ f where f.intClasseCNJPaiId = c.intClasseCNJId)
    )
    select x.intTipoAcaoId, x.strTipoAcao, x.strTipo
      from (select t.intTipoAcaoId, t.strTipoAcao, 'TIPOACAO'::text as strTipo
              from tipos t
             where p_variante = 'INICIAL'
                or (p_variante = 'TODAS' and exists (
                        select from tblClasseTipoAcao ct join tblNaturezaClasse nc on nc.intClasseId = ct.intClasseId
                         where ct.intTipoAcaoId = t.intTipoAcaoId))
                or (p_variante = 'NATUREZA' and exists (
                        select from tblClasseTipoAcao ct join tblNaturezaClasse nc on nc.intClasseId = ct.intClasseId
                         where ct.intTipoAcaoId = t.intTipoAcaoId and nc.intNaturezaId = p_id))
            union
            select f.intClasseCNJId, f.strTipoAcao, 'CLASSECNJ'::text
              from folhas f
             where p_variante = 'INICIAL'
                or (p_variante = 'TODAS' and exists (
                        select from tblCompetenciaClasseCNJ cc where cc.intClasseCNJId = f.intClasseCNJId))
                or (p_variante = 'COMPETENCIA' and exists (
                        select from tblCompetenciaClasseCNJ cc
                         where cc.intClasseCNJId = f.intClasseCNJId and cc.intCompetenciaId = p_id))) x
     order by 2, 3, 1
    $$;

-- ---------------------------------------------------------------- rights

revoke execute on function fnCompetenciaNaturezaFiltro(integer, integer), fnClasseTipoAcaoFiltro(text, integer)
    from public;
-- The dialogs of "Relatório de Processos Distribuídos" (secretariat, magistrate,
-- distribution, external distribution) and of the distribution statistics
-- (secretariat, distribution).
grant execute on function fnCompetenciaNaturezaFiltro(integer, integer), fnClasseTipoAcaoFiltro(text, integer)
    to "rolCartorio", "rolMagistrado", "rolDistribuicao", "rolDistribuicaoExterna";
-- "Relatório de Distribuições" lists each case's parties by side, in the
-- distribution menus too.
grant execute on function fnpartesprocesso(integer, integer, text) to "rolDistribuicao", "rolDistribuicaoExterna";
-- "Relatório de Processos por Grupo de Ação" of the external distribution.
grant select on tblGrupoAcao, tblTipoAcaoVara, tblGrupoAcaoTipoAcaoVara to "rolDistribuicaoExterna";
