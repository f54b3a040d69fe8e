-- The case as the case query, the case header, the summary and the
-- location form read it: the registration columns of tblProcesso, the old
-- classification, the phases, the distributions, the status history, the
-- reference row that names a case's current distribution and status, the
-- origin of a case received from another district, and where its file
-- lies. The screens that write these rows add their own columns with their
-- own migrations.

-- ---------------------------------------------------------------- the case

-- The court unit whose number ends the unique numbers of a court's cases.
alter table tblVara add column if not exists intUnidadeOrigemId integer;

alter table tblProcesso
    add column if not exists dtaAbertura timestamp,
    -- The sector where the case file lies now.
    add column if not exists intSetorId integer,
    add column if not exists bolSegredoJustica char(1) not null default 'N'
        check (bolSegredoJustica in ('S', 'N')),
    add column if not exists intCompetenciaId integer,
    add column if not exists intClasseCNJId integer,
    -- The old classification: nature, procedure and type of action.
    add column if not exists intNaturezaId integer,
    add column if not exists intProcedimentoId integer,
    add column if not exists intTipoAcaoId integer,
    add column if not exists intProcessoFaseId integer,
    -- The case this one was split from or is attached to; 0 or NULL when none.
    add column if not exists intProcessoPrincipalId integer,
    -- The municipality (the district itself or one of its terms) of the case.
    add column if not exists intMunicipioId integer,
    add column if not exists strObservacao varchar(2000),
    add column if not exists strObjetoAcao varchar(500),
    add column if not exists intQuantidadeDocumentos integer,
    add column if not exists intVolumes integer,
    add column if not exists monAcao numeric(18, 2),
    add column if not exists bolAssistenciaJudiciaria char(1) not null default 'N'
        check (bolAssistenciaJudiciaria in ('S', 'N')),
    add column if not exists bolParteIsentaCustas char(1) not null default 'N'
        check (bolParteIsentaCustas in ('S', 'N')),
    add column if not exists bolReuPreso char(1) not null default 'N' check (bolReuPreso in ('S', 'N')),
    add column if not exists bolPlantao char(1) not null default 'N' check (bolPlantao in ('S', 'N')),
    add column if not exists dtaPlantao timestamp,
    -- Received from another district (tblProcessoOrigem holds where from).
    add column if not exists bolComarcaOrigem char(1) not null default 'N'
        check (bolComarcaOrigem in ('S', 'N')),
    -- Registered in an exceptional registration period.
    add column if not exists bolExcepcional char(1) not null default 'N'
        check (bolExcepcional in ('S', 'N')),
    -- Plaintiff and defendant named at the initial petition.
    add column if not exists intParteAutorId integer,
    add column if not exists intParteReuId integer;

create index if not exists tblProcesso_setor on tblProcesso (intMunicipioComarcaId, intSetorId);
create index if not exists tblProcesso_principal on tblProcesso (intMunicipioComarcaId, intProcessoPrincipalId)
    where intProcessoPrincipalId <> 0;
-- The switch to another case by its formatted number.
create index if not exists tblProcesso_strNumeroUnico on tblProcesso (intMunicipioComarcaId, strNumeroUnico);

-- ---------------------------------------------------------------- old classification and phases

create table tblProcedimento (
    intProcedimentoId integer primary key,
    strProcedimento varchar(150) not null
);

create table tblTipoAcao (
    intTipoAcaoId integer primary key,
    strTipoAcao varchar(150) not null,
    strDescricao varchar(500)
);

create table tblProcessoFase (
    intProcessoFaseId integer primary key,
    strProcessoFase varchar(100) not null
);

-- ---------------------------------------------------------------- distributions

create table tblTipoDistribuicao (
    intTipoDistribuicaoId integer primary key,
    strTipoDistribuicao varchar(100) not null
);

-- One row per distribution or redistribution of a case. intProcessoReferenciaId
-- names the case on which a distribution by dependency (type 2) depends.
create table tblDistribuicao (
    intDistribuicaoId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoId integer not null,
    dtaDistribuicao timestamp not null,
    intTipoDistribuicaoId integer references tblTipoDistribuicao,
    intVaraId integer not null,
    intCartorioId integer not null,
    intOficialJusticaId integer references tblOficialJustica,
    intJuizId integer references tblJuiz,
    intProcessoReferenciaId integer,
    strMotivo varchar(1000),
    intUsuarioId integer,
    bolDistribuicaoOuRedistribuicao char(1) not null default 'D'
        check (bolDistribuicaoOuRedistribuicao in ('D', 'R')),
    primary key (intDistribuicaoId, intMunicipioComarcaId),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId),
    foreign key (intVaraId, intMunicipioComarcaId) references tblVara (intVaraId, intMunicipioComarcaId),
    foreign key (intCartorioId, intMunicipioComarcaId) references tblCartorio (intCartorioId, intMunicipioComarcaId)
);
create index tblDistribuicao_processo on tblDistribuicao (intProcessoId, intMunicipioComarcaId, dtaDistribuicao);
create index tblDistribuicao_referencia on tblDistribuicao (intMunicipioComarcaId, intProcessoReferenciaId)
    where intProcessoReferenciaId is not null;

-- ---------------------------------------------------------------- status

create table tblProcessoStatusHistorico (
    intProcessoStatusHistoricoId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoId integer not null,
    intProcessoStatusId integer not null references tblProcessoStatus,
    dtaProcessoStatusHistorico timestamp not null default getdate(),
    intUsuarioId integer,
    primary key (intProcessoStatusHistoricoId, intMunicipioComarcaId),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index tblProcessoStatusHistorico_processo on tblProcessoStatusHistorico (intProcessoId, intMunicipioComarcaId);

-- The case's current distribution, current status and latest movements.
create table tblProcessoReferencia (
    intProcessoId integer not null,
    intMunicipioComarcaId integer not null,
    intDistribuicaoId integer,
    intProcessoStatusHistoricoId integer,
    intMovimentoId integer,
    intMovimentoRemessaId integer,
    intMovimentoRecebimentoId integer,
    primary key (intProcessoId, intMunicipioComarcaId),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId),
    foreign key (intDistribuicaoId, intMunicipioComarcaId)
        references tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId),
    foreign key (intProcessoStatusHistoricoId, intMunicipioComarcaId)
        references tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId)
);
create index tblProcessoReferencia_distribuicao on tblProcessoReferencia (intDistribuicaoId, intMunicipioComarcaId);

-- ---------------------------------------------------------------- origin and location

-- A case received from another district: its number there and where from.
create table tblProcessoOrigem (
    intProcessoOrigemId integer generated by default as identity primary key,
    intProcessoId integer not null,
    intMunicipioComarcaId integer not null,
    intNumeroProcesso varchar(30),
    intMunicipioComarcaOrigemId integer references tblMunicipio,
    intMunicipioTermoId integer references tblMunicipio,
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index tblProcessoOrigem_processo on tblProcessoOrigem (intProcessoId, intMunicipioComarcaId);

-- Every change of where a case file ('P'), an object ('O'), a weapon ('A')
-- or a value ('V') lies is a new row; the newest row is the current one.
-- intItemId is the object's, weapon's or value's id, 0 for the case file.
create table tblProcessoLocalizacao (
    intProcessoLocalizacaoId integer generated by default as identity primary key,
    intProcessoId integer not null,
    intMunicipioComarcaId integer not null,
    bolTipo char(1) not null default 'P' check (bolTipo in ('P', 'O', 'A', 'V')),
    intItemId integer not null default 0,
    strLocalizacao varchar(500) not null,
    strObservacao varchar(500),
    strPredio varchar(100),
    strSala varchar(100),
    strEstante varchar(100),
    strPrateleira varchar(100),
    strCaixa varchar(100),
    intUsuarioId integer references tblUsuario,
    dtaProcessoLocalizacao timestamp not null default getdate(),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index tblProcessoLocalizacao_processo
    on tblProcessoLocalizacao (intProcessoId, intMunicipioComarcaId, bolTipo, intItemId, dtaProcessoLocalizacao);

-- ---------------------------------------------------------------- precatory letters, inquiries, petitions

create table tblCartaPrecatoria (
    intCartaPrecatoriaId integer generated by default as identity primary key,
    intProcessoId integer not null,
    intMunicipioComarcaId integer not null,
    -- The district that sent (or received) the letter.
    intMunicipioId integer references tblMunicipio,
    -- The letter's number in its district of origin.
    strNumero varchar(50),
    dtaExpedicao timestamp,
    strDeprecante varchar(200),
    dtaPrazoCumprimento timestamp,
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index tblCartaPrecatoria_processo on tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId);

create table tblDistritoPolicial (
    intDistritoPolicialId integer not null,
    intMunicipioComarcaId integer not null references tblMunicipio,
    strDistritoPolicial varchar(150) not null,
    primary key (intDistritoPolicialId, intMunicipioComarcaId)
);

create table tblInquerito (
    intInqueritoId integer primary key,
    intProcessoId integer not null,
    intMunicipioComarcaId integer not null,
    strNumero varchar(50),
    dtaInquerito timestamp,
    intDistritoPolicialId integer,
    dtaFato timestamp,
    strOrigem varchar(200),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index tblInquerito_processo on tblInquerito (intProcessoId, intMunicipioComarcaId);

create table tblPeticaoIntermediaria (
    intPeticaoIntermediariaId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoId integer not null,
    intTipoPeticaoId integer references tblTipoPeticao,
    dtaPeticaIntermediaria timestamp not null,
    strPeticaoIntermediaria varchar(300),
    strObservacao varchar(2000),
    monValorDJO numeric(18, 2),
    dtaDJO timestamp,
    intQuantidadeDocumentos integer,
    primary key (intPeticaoIntermediariaId, intMunicipioComarcaId),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index tblPeticaoIntermediaria_processo on tblPeticaoIntermediaria (intProcessoId, intMunicipioComarcaId);

-- ---------------------------------------------------------------- rights

grant select on tblProcedimento, tblTipoAcao, tblProcessoFase, tblTipoDistribuicao, tblDistribuicao,
    tblProcessoStatusHistorico, tblProcessoReferencia, tblProcessoOrigem, tblProcessoLocalizacao,
    tblCartaPrecatoria, tblDistritoPolicial, tblInquerito, tblPeticaoIntermediaria to rollumorapg;
