-- What the result of a distribution and the delivery protocols read: the
-- names typed at the petition, the clerk of a distribution, the hearings of
-- a case, and the slip and filer of an intermediate petition.

-- Plaintiff, plaintiff's lawyer and defendant as typed at the petition.
alter table tblProcesso
    add column if not exists strParteAtiva varchar(200),
    add column if not exists strAdvogadoParteAtiva varchar(200),
    add column if not exists strPartePassiva varchar(200);

-- The clerk (or secretary) who answers for the distributed case.
alter table tblDistribuicao
    add column if not exists intEscrivaoId integer;

-- The hearings of a case; the protocols print the newest one. The hearing
-- screens write these rows.
create table if not exists tblAudiencia (
    intAudienciaId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoId integer not null,
    intJuizId integer,
    dtaDesignada timestamp,
    intTipoAudienciaId integer references tblTipoAudiencia,
    strLocal varchar(200),
    dtaRealizada timestamp,
    intPessoasASeremOuvidas integer,
    intPessoasOuvidas integer,
    intAudienciaSituacaoId integer,
    strObservacao varchar(2000),
    intProcessoDocumentoId integer,
    intConciliadorId integer,
    intMovimentoId integer,
    primary key (intAudienciaId, intMunicipioComarcaId),
    foreign key (intProcessoId, intMunicipioComarcaId) references tblProcesso (intProcessoId, intMunicipioComarcaId)
);
create index if not exists tblAudiencia_processo on tblAudiencia (intProcessoId, intMunicipioComarcaId);

-- An intermediate petition's slip (or the note that the lawyer brought no
-- paid costs) and who filed it: a party of the case or a free-text name.
alter table tblPeticaoIntermediaria
    add column if not exists intBoletoId integer,
    add column if not exists bolSemCustas char(1) not null default 'N' check (bolSemCustas in ('S', 'N')),
    add column if not exists intParteId integer references tblParte,
    add column if not exists strParteNaoVinculada varchar(200);

grant select on tblAudiencia to rollumorapg;
