-- The reference tables that the lookup lists of the screens offer and that
-- the workstations keep in their local cache: types, people's attributes,
-- courts and their registry offices, clerks, bailiffs, competences and the
-- national class, subject and movement-type tables. Only the columns that
-- the cache and the shared services read are made here; the screens that
-- maintain each table add theirs with their own migrations.

-- ---------------------------------------------------------------- simple types

create table tblTipoPeticao (
    intTipoPeticaoId integer primary key,
    strTipoPeticao varchar(150) not null,
    bolTemPrazo char(1) not null default 'N' check (bolTemPrazo in ('S', 'N')),
    bolGeraCustas char(1) not null default 'N' check (bolGeraCustas in ('S', 'N')),
    bolDistribuidor char(1) not null default 'N' check (bolDistribuidor in ('S', 'N')),
    bolSecretario char(1) not null default 'N' check (bolSecretario in ('S', 'N')),
    bolCancelado char(1) not null default 'N' check (bolCancelado in ('S', 'N'))
);

create table tblTipoAudiencia (
    intTipoAudienciaId integer primary key,
    strTipoAudiencia varchar(150) not null,
    bolCancelado char(1) not null default 'N' check (bolCancelado in ('S', 'N')),
    bolRecursal char(1) not null default 'N' check (bolRecursal in ('S', 'N'))
);

create table tblNacionalidade (
    intNacionalidadeId integer primary key,
    strNacionalidade varchar(100) not null
);

create table tblProfissao (
    intProfissaoId integer primary key,
    strProfissao varchar(150) not null
);

create table tblEstadoCivil (
    intEstadoCivilId integer primary key,
    strEstadoCivil varchar(100) not null
);

create table tblGrauInstrucao (
    intGrauInstrucaoId integer primary key,
    strGrauInstrucao varchar(100) not null
);

-- Document types of parties. Types 1 (CPF) and 2 (CNPJ) are the taxpayer
-- numbers that every party must have; bolFisicaOuJuridica: 'F' a natural
-- person's document, 'J' a company's.
create table tblTipoDocumento (
    intTipoDocumentoId integer primary key,
    strTipoDocumento varchar(100) not null,
    strSiglaDocumento varchar(20),
    bolFisicaOuJuridica char(1) check (bolFisicaOuJuridica in ('F', 'J')),
    strIdentidadeFuncional varchar(100)
);

create table tblQualificacao (
    intQualificacaoId integer primary key,
    strQualificacao varchar(150) not null
);

create table tblNatureza (
    intNaturezaId integer primary key,
    strNatureza varchar(150) not null,
    bolArea char(1)
);

create table tblAudienciaSituacao (
    intAudienciaSituacaoId integer primary key,
    strAudienciaSituacao varchar(150) not null,
    bolCancelado char(1) not null default 'N' check (bolCancelado in ('S', 'N'))
);

create table tblProcessoStatus (
    intProcessoStatusId integer primary key,
    strProcessoStatus varchar(100) not null
);

create table tblEntrancia (
    intEntranciaId integer primary key,
    strEntrancia varchar(100) not null
);

-- chrGuiaVEP: the kind of penal-execution guide the event issues.
create table tblTipoEvento (
    intTipoEventoId integer primary key,
    strTipoEvento varchar(150) not null,
    bolPresoSolto char(1),
    chrGuiaVEP char(1),
    bolAtivo char(1) not null default 'S' check (bolAtivo in ('S', 'N'))
);

-- ---------------------------------------------------------------- courts, offices and people

-- The courts (varas) of each district.
create table tblVara (
    intVaraId integer not null,
    intMunicipioComarcaId integer not null references tblMunicipio,
    strVara varchar(150) not null,
    intTipoVaraId integer,
    intTipoComarcaId integer,
    bolUsaCentralMandados char(1) not null default 'N' check (bolUsaCentralMandados in ('S', 'N')),
    primary key (intVaraId, intMunicipioComarcaId)
);
create index tblVara_intMunicipioComarcaId on tblVara (intMunicipioComarcaId);

-- Which registry office serves which court.
create table tblVaraCartorio (
    intVaraCartorioId integer not null,
    intMunicipioComarcaId integer not null,
    intVaraId integer not null,
    intCartorioId integer not null,
    primary key (intVaraCartorioId, intMunicipioComarcaId),
    foreign key (intVaraId, intMunicipioComarcaId) references tblVara (intVaraId, intMunicipioComarcaId),
    foreign key (intCartorioId, intMunicipioComarcaId) references tblCartorio (intCartorioId, intMunicipioComarcaId)
);
create index tblVaraCartorio_vara on tblVaraCartorio (intVaraId, intMunicipioComarcaId);
create index tblVaraCartorio_cartorio on tblVaraCartorio (intCartorioId, intMunicipioComarcaId);

create table tblEscrivao (
    intEscrivaoId integer primary key,
    strEscrivao varchar(150) not null,
    strEndereco varchar(200),
    strCEP varchar(10),
    intMunicipioId integer references tblMunicipio,
    strFoneResidencial varchar(20),
    strFoneComercial varchar(20),
    strCelular varchar(20),
    strFax varchar(20),
    strEmail varchar(150)
);
create index tblEscrivao_intMunicipioId on tblEscrivao (intMunicipioId);

-- Bailiffs; intUsuarioId links a bailiff to the user who logs on as such.
create table tblOficialJustica (
    intOficialJusticaId integer primary key,
    strOficialJustica varchar(150) not null,
    intUsuarioId integer references tblUsuario,
    intMatricula integer,
    strEmail varchar(150),
    bolParticipaCentralMandados char(1) not null default 'N'
        check (bolParticipaCentralMandados in ('S', 'N'))
);
create index tblOficialJustica_intUsuarioId on tblOficialJustica (intUsuarioId);

create table tblJuiz (
    intJuizId integer primary key,
    strJuiz varchar(150) not null
);

-- ---------------------------------------------------------------- competences and national tables

create table tblCompetencia (
    intCompetenciaId integer primary key,
    strCompetencia varchar(150) not null
);

-- The competences each court holds.
create table tblCompetenciaVara (
    intCompetenciaId integer not null references tblCompetencia,
    intVaraId integer not null,
    intMunicipioComarcaId integer not null,
    primary key (intCompetenciaId, intVaraId, intMunicipioComarcaId),
    foreign key (intVaraId, intMunicipioComarcaId) references tblVara (intVaraId, intMunicipioComarcaId)
);
create index tblCompetenciaVara_vara on tblCompetenciaVara (intVaraId, intMunicipioComarcaId);

-- The national tables are trees: each row names its parent (the parent of a
-- root is no row of the table). strClasseCNJDescricao is the class's full
-- description, unique in the tree.
create table tblClasseCNJ (
    intClasseCNJId integer primary key,
    strClasseCNJ varchar(200) not null,
    strClasseCNJDescricao varchar(1000),
    intClasseCNJPaiId integer,
    strDispositivoLegal varchar(500),
    strArtigo varchar(500),
    strSigla varchar(30),
    strGlossario text,
    intClassificacaoId integer,
    bolDesabilitado char(1) not null default 'N' check (bolDesabilitado in ('S', 'N'))
);
create index tblClasseCNJ_intClasseCNJPaiId on tblClasseCNJ (intClasseCNJPaiId);

-- The classes a competence admits.
create table tblCompetenciaClasseCNJ (
    intCompetenciaId integer not null references tblCompetencia,
    intClasseCNJId integer not null references tblClasseCNJ,
    primary key (intCompetenciaId, intClasseCNJId)
);
create index tblCompetenciaClasseCNJ_intClasseCNJId on tblCompetenciaClasseCNJ (intClasseCNJId);

-- bolFolha: 'S' for a subject without sub-subjects.
create table tblAssuntoCNJ (
    intAssuntoCNJId integer primary key,
    strAssuntoCNJ varchar(300) not null,
    strAssuntoCNJDescricao varchar(1000),
    intAssuntoCNJPaiId integer,
    strDispositivoLegal varchar(500),
    strArtigo varchar(500),
    strGlossario text,
    bolFolha char(1) not null default 'N' check (bolFolha in ('S', 'N'))
);
create index tblAssuntoCNJ_intAssuntoCNJPaiId on tblAssuntoCNJ (intAssuntoCNJPaiId);

-- Movement types; intPerfilId is the profile that may record the type.
create table tblTipoMovimentoCNJ (
    intTipoMovimentoCNJId integer primary key,
    strTipoMovimentoCNJ varchar(300) not null,
    strTipoMovimentoCNJDescricao varchar(1000),
    strMovimentoCNJDescricao varchar(1000),
    intTipoMovimentoCNJPaiId integer,
    strComplemento varchar(1000),
    strDispositivoLegal varchar(500),
    strArtigo varchar(500),
    strGlossario text,
    intPerfilId integer,
    intTipoMovimentoCNJGrupoId integer,
    bolUltimoNivel char(1) not null default 'N' check (bolUltimoNivel in ('S', 'N'))
);
create index tblTipoMovimentoCNJ_intTipoMovimentoCNJPaiId on tblTipoMovimentoCNJ (intTipoMovimentoCNJPaiId);

-- The path of a class in its tree: the names from the root down to the
-- class, joined by " / "; NULL for an id that is no class. A parent chain
-- that loops back stops where it would repeat itself.
create function FDescricaoCodClasseCNJ(p_intClasseCNJId integer) returns text
    language sql stable parallel safe
    set search_path = public, pg_temp
    as $$
    with recursive caminho (intClasseCNJId, intClasseCNJPaiId, strClasseCNJ, profundidade, visitados) as (
        select c.intClasseCNJId, c.intClasseCNJPaiId, c.strClasseCNJ::text, 0, array[c.intClasseCNJId]
          from tblClasseCNJ c
         where c.intClasseCNJId = p_intClasseCNJId
        union all
        select p.intClasseCNJId, p.intClasseCNJPaiId, p.strClasseCNJ::text, f.profundidade + 1,
               f.visitados || p.intClasseCNJId
          from caminho f
          join tblClasseCNJ p on p.intClasseCNJId = f.intClasseCNJPaiId
         where p.intClasseCNJId <> all (f.visitados)
    )
    select string_agg(strClasseCNJ, ' / ' order by profundidade desc) from caminho
    $$;

-- The same path for a movement type.
create function FDescricaoTipoMovimentoCNJ(p_intTipoMovimentoCNJId integer) returns text
    language sql stable parallel safe
    set search_path = public, pg_temp
    as $$
    with recursive caminho (intTipoMovimentoCNJId, intTipoMovimentoCNJPaiId, strTipoMovimentoCNJ, profundidade, visitados) as (
        select t.intTipoMovimentoCNJId, t.intTipoMovimentoCNJPaiId, t.strTipoMovimentoCNJ::text, 0,
               array[t.intTipoMovimentoCNJId]
          from tblTipoMovimentoCNJ t
         where t.intTipoMovimentoCNJId = p_intTipoMovimentoCNJId
        union all
        select p.intTipoMovimentoCNJId, p.intTipoMovimentoCNJPaiId, p.strTipoMovimentoCNJ::text,
               f.profundidade + 1, f.visitados || p.intTipoMovimentoCNJId
          from caminho f
          join tblTipoMovimentoCNJ p on p.intTipoMovimentoCNJId = f.intTipoMovimentoCNJPaiId
         where p.intTipoMovimentoCNJId <> all (f.visitados)
    )
    select string_agg(strTipoMovimentoCNJ, ' / ' order by profundidade desc) from caminho
    $$;

-- ---------------------------------------------------------------- rights

grant select on tblTipoPeticao, tblTipoAudiencia, tblNacionalidade, tblProfissao, tblEstadoCivil,
    tblGrauInstrucao, tblTipoDocumento, tblQualificacao, tblNatureza, tblAudienciaSituacao,
    tblProcessoStatus, tblEntrancia, tblTipoEvento, tblVara, tblVaraCartorio, tblEscrivao,
    tblOficialJustica, tblJuiz, tblCompetencia, tblCompetenciaVara, tblClasseCNJ,
    tblCompetenciaClasseCNJ, tblAssuntoCNJ, tblTipoMovimentoCNJ to rollumorapg;
grant execute on function FDescricaoCodClasseCNJ(integer), FDescricaoTipoMovimentoCNJ(integer) to rollumorapg;
