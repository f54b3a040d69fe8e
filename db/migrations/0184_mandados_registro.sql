-- The writ as the whole writ subsystem stores it: the writ row, its history
-- of situations with their master table, its recipients, its bailiffs, its
-- arrest-warrant data, its former number, and the bailiff zones of the
-- central of writs with their assignments and leaves. The screens and the
-- procedures that write these rows come with their own migrations.

-- ---------------------------------------------------------------- the writ

-- Writ numbers come from one sequence, for every district: a number names
-- one writ, whatever the district, and two workstations issuing at once
-- never take the same one.
create sequence if not exists seqMandado;
alter table tblMandado alter column intMandadoId set default nextval('seqMandado');
alter sequence seqMandado owned by tblMandado.intMandadoId;

alter table tblMandado
    add column if not exists intDocumentoModeloId integer,
    add column if not exists intMovimentoId integer,
    add column if not exists intPrazo integer not null default 10,
    add column if not exists bolMandadoUrgente char(1) not null default 'N'
        check (bolMandadoUrgente in ('S', 'N')),
    add column if not exists bolMandadoEspecial char(1) not null default 'N'
        check (bolMandadoEspecial in ('S', 'N')),
    add column if not exists strJustificativaUrgencia text,
    add column if not exists strObservacao text,
    add column if not exists bolMandadoPrisao char(1) not null default 'N'
        check (bolMandadoPrisao in ('S', 'N')),
    add column if not exists bolMandadoPrisaoOk char(1) not null default 'N'
        check (bolMandadoPrisaoOk in ('S', 'N')),
    add column if not exists intMandadoHistoricoSituacaoId integer,
    add column if not exists bolFinalizado char(1) not null default 'N'
        check (bolFinalizado in ('S', 'N')),
    add column if not exists intCustasId integer,
    add column if not exists intZonaGeograficaId integer not null default 0,
    add column if not exists dtaCriacao timestamp not null default getdate(),
    add column if not exists intSetorId integer,
    add column if not exists dtaCumprimento timestamp,
    add column if not exists monValor numeric(19, 4),
    add column if not exists bolMultiploOficial char(1) not null default 'N'
        check (bolMultiploOficial in ('S', 'N')),
    add column if not exists bolDistribuirParaCentral char(1) not null default 'N'
        check (bolDistribuirParaCentral in ('S', 'N')),
    add column if not exists bolExcepcional char(1) not null default 'N'
        check (bolExcepcional in ('S', 'N')),
    add column if not exists intTipoJustificativaMandadoId integer;
-- The pending-writ lists and the reports select by district, situation and
-- whether the writ came back.
create index if not exists tblMandado_situacao
    on tblMandado (intMunicipioComarcaId, intMandadoHistoricoSituacaoId, bolFinalizado);

-- The writ's number in the former system, shown as "Nº Exp. Antigo".
create table if not exists tblMandadoNumeroAntigo (
    intMandadoId integer not null,
    intMandadoAntigoId integer not null,
    intMunicipioComarcaId integer not null,
    primary key (intMandadoId, intMunicipioComarcaId),
    foreign key (intMandadoId, intMunicipioComarcaId) references tblMandado (intMandadoId, intMunicipioComarcaId)
        on delete cascade
);
create index if not exists tblMandadoNumeroAntigo_antigo
    on tblMandadoNumeroAntigo (intMandadoAntigoId, intMunicipioComarcaId);

-- ---------------------------------------------------------------- situations and history

-- The situation codes: 1 to 99 the direct flow (1 issued, 2 delivered, 16
-- cancelled, 3 to 99 the outcomes offered where bolMostraSituacao = 'S'),
-- 101 to 115 the road through the central of writs. Only 1, 2 and 102 have
-- names the screens' texts rely on; the rest are the court's to rename.
create table if not exists tblMandadoHistoricoSituacao (
    intMandadoHistoricoSituacaoId integer primary key,
    strMandadoHistoricoSituacao varchar(100) not null,
    bolMostraSituacao char(1) not null default 'N' check (bolMostraSituacao in ('S', 'N')),
    bolSecretariaOuCentral char(1) not null default 'S' check (bolSecretariaOuCentral in ('S', 'C')),
    bolAtivo char(1) not null default 'S' check (bolAtivo in ('S', 'N')),
    bolTemJustificativa char(1) not null default 'N' check (bolTemJustificativa in ('S', 'N')),
    bolPagaOficial char(1) not null default 'N' check (bolPagaOficial in ('S', 'N'))
);
insert into tblMandadoHistoricoSituacao (intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao,
        bolMostraSituacao, bolSecretariaOuCentral, bolAtivo, bolTemJustificativa, bolPagaOficial)
values
    (1, 'Expediente Gerado', 'N', 'S', 'S', 'N', 'N'),
    (2, 'Entregue ao Oficial de Justiça', 'N', 'S', 'S', 'N', 'N'),
    (3, 'Devolvido sem Cumprimento', 'S', 'S', 'S', 'S', 'N'),
    (4, 'Devolvido - Endereço Não Localizado', 'S', 'S', 'S', 'N', 'S'),
    (5, 'Devolvido a Pedido da Secretaria', 'S', 'S', 'S', 'S', 'N'),
    (6, 'Reentregue ao Oficial de Justiça', 'N', 'S', 'S', 'N', 'N'),
    (7, 'Devolvido - Falta de Custas', 'S', 'S', 'S', 'N', 'N'),
    (8, 'Devolvido - Destinatário Falecido', 'S', 'S', 'S', 'N', 'S'),
    (9, 'Devolvido - Destinatário Mudou-se', 'S', 'S', 'S', 'N', 'S'),
    (10, 'Cumprido Negativo', 'S', 'S', 'S', 'N', 'S'),
    (11, 'Cumprido Parcialmente', 'S', 'S', 'S', 'N', 'S'),
    (12, 'Devolvido - Destinatário Não Encontrado', 'S', 'S', 'S', 'N', 'S'),
    (13, 'Devolvido - Recusa de Recebimento', 'S', 'S', 'S', 'N', 'S'),
    (14, 'Devolvido - Endereço Insuficiente', 'S', 'S', 'S', 'N', 'S'),
    (15, 'Devolvido - Fora da Jurisdição', 'S', 'S', 'S', 'N', 'N'),
    (16, 'Cancelado', 'N', 'S', 'S', 'N', 'N'),
    (17, 'Devolvido - Prazo Esgotado', 'S', 'S', 'S', 'S', 'N'),
    (18, 'Cumprido', 'S', 'S', 'S', 'N', 'S'),
    (19, 'Cumprido por Hora Certa', 'S', 'S', 'S', 'N', 'S'),
    (20, 'Cumprido com Certidão', 'S', 'S', 'S', 'N', 'S'),
    (21, 'Cumprido - Intimados os Selecionados', 'S', 'S', 'S', 'N', 'S'),
    (101, 'Gerado para a Central de Mandados', 'N', 'S', 'S', 'N', 'N'),
    (102, 'Enviado para Central de Mandados', 'N', 'S', 'S', 'N', 'N'),
    (103, 'Recebido na Central de Mandados', 'N', 'C', 'S', 'N', 'N'),
    (104, 'Enviado ao Oficial de Justiça', 'N', 'C', 'S', 'N', 'N'),
    (105, 'Recebido pelo Oficial de Justiça', 'N', 'C', 'S', 'N', 'N'),
    (106, 'Devolvido pelo Oficial de Justiça', 'N', 'C', 'S', 'N', 'N'),
    (107, 'Recebido de Volta na Central', 'N', 'C', 'S', 'N', 'N'),
    (108, 'Enviado para a Secretaria', 'N', 'C', 'S', 'N', 'N'),
    (109, 'Cumprido (Central)', 'S', 'C', 'S', 'N', 'S'),
    (110, 'Não Cumprido (Central)', 'S', 'C', 'S', 'S', 'S'),
    (111, 'Devolvido para Redistribuição', 'S', 'C', 'S', 'S', 'N'),
    (112, 'Cancelado na Consulta de Expedientes', 'N', 'C', 'S', 'S', 'N'),
    (113, 'Redistribuído a Outro Oficial', 'N', 'C', 'S', 'S', 'N'),
    (114, 'Cumprido Parcialmente (Central)', 'S', 'C', 'S', 'N', 'S'),
    (115, 'Recebido pela Secretaria', 'N', 'S', 'S', 'N', 'N')
on conflict (intMandadoHistoricoSituacaoId) do nothing;

-- One row a step, never updated; a step is undone by deleting its row. The
-- key ascends in insertion order, which is how "the latest step" is told.
create table if not exists tblMandadoHistorico (
    intMandadoHistoricoId integer generated by default as identity primary key,
    intMandadoId integer not null,
    intMunicipioComarcaId integer not null,
    dtaMandadoHistorico timestamp not null default getdate(),
    intMandadoHistoricoSituacaoId integer not null references tblMandadoHistoricoSituacao,
    strMandadoHistorico text,
    intMovimentoId integer,
    foreign key (intMandadoId, intMunicipioComarcaId) references tblMandado (intMandadoId, intMunicipioComarcaId)
        on delete cascade
);
create index if not exists tblMandadoHistorico_mandado
    on tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, intMandadoHistoricoId desc);
create index if not exists tblMandadoHistorico_situacao_data
    on tblMandadoHistorico (intMunicipioComarcaId, intMandadoHistoricoSituacaoId, dtaMandadoHistorico);

-- The writ row's situation is its latest step's, whoever writes or removes
-- the step: the lists that read the row and those that read the history
-- never disagree about where a writ stands.
create or replace function fnMandadoSituacaoAtual() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_mandado integer;
    v_comarca integer;
begin
    if tg_op = 'DELETE' then
        v_mandado := old.intMandadoId;
        v_comarca := old.intMunicipioComarcaId;
    else
        v_mandado := new.intMandadoId;
        v_comarca := new.intMunicipioComarcaId;
    end if;
    update tblMandado m
       set intMandadoHistoricoSituacaoId = (
               select h.intMandadoHistoricoSituacaoId
                 from tblMandadoHistorico h
                where h.intMandadoId = v_mandado and h.intMunicipioComarcaId = v_comarca
                order by h.intMandadoHistoricoId desc
                limit 1)
     where m.intMandadoId = v_mandado and m.intMunicipioComarcaId = v_comarca;
    return null;
end
$$;
drop trigger if exists trgMandadoSituacaoAtual on tblMandadoHistorico;
create trigger trgMandadoSituacaoAtual
    after insert or delete on tblMandadoHistorico
    for each row execute function fnMandadoSituacaoAtual();

-- ---------------------------------------------------------------- recipients

-- Kinds of the addressees that are neither a party nor a witness of the case.
create table if not exists tblTipoOutraParte (
    intTipoOutraParteId integer primary key,
    strTipoOutraParte varchar(100) not null,
    bolCancelado char(1) not null default 'N' check (bolCancelado in ('S', 'N'))
);
insert into tblTipoOutraParte (intTipoOutraParteId, strTipoOutraParte) values
    (1, 'Vítima'), (2, 'Perito'), (3, 'Órgão Público'), (4, 'Empresa'), (5, 'Outros')
on conflict (intTipoOutraParteId) do nothing;

-- One row a recipient: a party of the case, a witness of the case, or
-- another addressee by name and kind; exactly one of the three.
create table if not exists tblMandadoParte (
    intMandadoParteId integer generated by default as identity primary key,
    intMandadoId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoParteId integer,
    intProcessoTestemunhaId integer,
    strOutraParte varchar(300),
    intTipoOutraParteId integer references tblTipoOutraParte,
    bolIntimado char(1) not null default 'N' check (bolIntimado in ('S', 'N')),
    foreign key (intMandadoId, intMunicipioComarcaId) references tblMandado (intMandadoId, intMunicipioComarcaId)
        on delete cascade,
    check ((intProcessoParteId is not null)::int + (intProcessoTestemunhaId is not null)::int
           + (strOutraParte is not null)::int = 1),
    check (strOutraParte is null or intTipoOutraParteId is not null)
);
create index if not exists tblMandadoParte_mandado on tblMandadoParte (intMandadoId, intMunicipioComarcaId);
create index if not exists tblMandadoParte_parte on tblMandadoParte (intProcessoParteId);
create index if not exists tblMandadoParte_testemunha on tblMandadoParte (intProcessoTestemunhaId);

-- ---------------------------------------------------------------- bailiffs and warrants

-- How each bailiff came to the writ. The assignment's time is its
-- distribution's time.
do $$
begin
    if exists (select from information_schema.columns
                where table_name = 'tblmandadooficialjustica' and column_name = 'dtamandadooficialjustica') then
        alter table tblMandadoOficialJustica rename column dtaMandadoOficialJustica to dtaDistribuicao;
    end if;
end
$$;
alter table tblMandadoOficialJustica
    add column if not exists bolPago char(1) not null default 'N' check (bolPago in ('S', 'N')),
    add column if not exists intTipoDistribuicaoId integer,
    add column if not exists strMotivo text;

-- The data of an arrest warrant, and its state towards the national warrant
-- database: 'N' not sent, 'E' sent, 'R' changed after sending.
alter table tblMandadoPrisao
    add column if not exists intMandadoPrisaoId integer generated by default as identity,
    add column if not exists strNumeroMandadoPrisao varchar(60),
    add column if not exists strNumeroMandadoPrisaoAnterior varchar(60),
    add column if not exists intAssuntoCNJDelitoPrincipalId integer,
    add column if not exists dtaValidade timestamp,
    add column if not exists dtaDelito timestamp,
    add column if not exists bolRecaptura char(1) not null default 'N' check (bolRecaptura in ('S', 'N')),
    add column if not exists strSinteseDecisao text,
    add column if not exists intJuizId integer,
    add column if not exists intTipoProcedimentoOrigemId integer,
    add column if not exists strNumeroProcedimentoOrigem varchar(100),
    add column if not exists strNomeProcedimentoOrigem varchar(300),
    add column if not exists intTipoPrisaoid integer,
    add column if not exists intPrazoPrisao integer,
    add column if not exists numValorFianca numeric(19, 2),
    add column if not exists strPenaImposta text,
    add column if not exists strRegimeCumprimentoPena text,
    add column if not exists intProcessoParteId integer,
    add column if not exists chrEnvio char(1) not null default 'N' check (chrEnvio in ('N', 'E', 'R')),
    add column if not exists strErro text;
create unique index if not exists tblMandadoPrisao_intMandadoPrisaoId on tblMandadoPrisao (intMandadoPrisaoId);

-- ---------------------------------------------------------------- zones of the central of writs

create table if not exists tblZonaGeografica (
    intZonaGeograficaId integer not null,
    intMunicipioComarcaId integer not null,
    strZonaGeografica varchar(50) not null,
    monMandado numeric(19, 4) not null default 0 check (monMandado >= 0),
    bolEspecialPlantao char(1) not null default 'N' check (bolEspecialPlantao in ('S', 'N')),
    intQuantidadeOficialJustica integer,
    strLogUsuarioInc varchar(30),
    dtaLogInclusao timestamp,
    strLogHostnameInc varchar(50),
    primary key (intZonaGeograficaId, intMunicipioComarcaId)
);

create table if not exists tblZonaGeograficaBairro (
    intZonaGeograficaBairroId integer not null,
    intMunicipioComarcaId integer not null,
    intZonaGeograficaId integer not null,
    strBairro varchar(100) not null,
    primary key (intZonaGeograficaBairroId, intMunicipioComarcaId),
    foreign key (intZonaGeograficaId, intMunicipioComarcaId)
        references tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId) on delete cascade
);
create index if not exists tblZonaGeograficaBairro_zona
    on tblZonaGeograficaBairro (intZonaGeograficaId, intMunicipioComarcaId, strBairro);

-- A bailiff's period in a zone, with the counter of writs the automatic
-- choice balances on. Current while the moment lies in the period.
create table if not exists tblZonaGeograficaOficialJustica (
    intZonaGeograficaOficialJusticaId integer primary key,
    intZonaGeograficaId integer not null,
    intOficialJusticaId integer not null references tblOficialJustica,
    dtaInicio timestamp not null,
    dtaTermino timestamp not null,
    intMunicipioComarcaId integer not null,
    intQtde integer,
    strLogUsuarioInc varchar(30),
    dtaLogInclusao timestamp,
    strLogHostnameInc varchar(50),
    foreign key (intZonaGeograficaId, intMunicipioComarcaId)
        references tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId),
    check (dtaTermino >= dtaInicio)
);
create index if not exists tblZonaGeograficaOficialJustica_zona
    on tblZonaGeograficaOficialJustica (intMunicipioComarcaId, intZonaGeograficaId, dtaInicio, dtaTermino);
create index if not exists tblZonaGeograficaOficialJustica_oficial
    on tblZonaGeograficaOficialJustica (intOficialJusticaId);

create table if not exists tblTipoAfastamento (
    intTipoAfastamentoId integer primary key,
    strTipoAfastamento varchar(100) not null
);
insert into tblTipoAfastamento (intTipoAfastamentoId, strTipoAfastamento) values
    (1, 'Férias'), (2, 'Licença Médica'), (3, 'Licença Prêmio'), (4, 'Outros')
on conflict (intTipoAfastamentoId) do nothing;

create table if not exists tblAfastamentoOficialJustica (
    intAfastamentoOficialJusticaId integer not null,
    intMunicipioComarcaId integer not null,
    intOficialJusticaId integer not null references tblOficialJustica,
    intTipoAfastamentoId integer not null references tblTipoAfastamento,
    dtaInicio timestamp not null,
    dtaTermino timestamp not null,
    primary key (intAfastamentoOficialJusticaId, intMunicipioComarcaId),
    check (dtaTermino >= dtaInicio)
);
create index if not exists tblAfastamentoOficialJustica_oficial
    on tblAfastamentoOficialJustica (intOficialJusticaId, dtaInicio, dtaTermino);

-- The duty roster of bailiffs, with its counter of urgent writs.
create table if not exists tblPlantaoOficialJustica (
    intPlantaoOficialJusticaId integer generated by default as identity primary key,
    intOficialJusticaId integer not null references tblOficialJustica,
    intMunicipioComarcaId integer not null,
    dtaInicio timestamp not null,
    dtaTermino timestamp not null,
    intQtde integer not null default 0
);

-- ---------------------------------------------------------------- secrecy

-- The writ's steps, recipients and former number are there when the writ is:
-- a recipient names a party or a witness of the case, and the writ row
-- follows its case's secrecy.
do $$
declare
    v_tabela text;
begin
    foreach v_tabela in array array['tblmandadohistorico', 'tblmandadoparte', 'tblmandadonumeroantigo']
    loop
        execute format('alter table %I enable row level security', v_tabela);
        execute format('drop policy if exists polSegredoJustica on %I', v_tabela);
        execute format('create policy polSegredoJustica on %1$I'
                       ' using (exists (select from tblMandado x'
                       ' where x.intMandadoId = %1$I.intMandadoId'
                       ' and x.intMunicipioComarcaId = %1$I.intMunicipioComarcaId))'
                       ' with check (true)', v_tabela);
    end loop;
end
$$;

-- ---------------------------------------------------------------- rights

-- The registry office and the magistrate issue and follow the writs of their
-- cases; the central of writs reads them for the writ reports. Writing goes through the writ procedures.
grant select on tblMandado, tblMandadoHistorico, tblMandadoParte, tblMandadoNumeroAntigo, tblMandadoHistoricoSituacao,
    tblTipoOutraParte, tblMandadoOficialJustica
    to "rolCartorio", "rolMagistrado", "rolCentralMandados";
grant select on tblZonaGeografica, tblZonaGeograficaOficialJustica, tblTipoAfastamento,
    tblAfastamentoOficialJustica
    to "rolCentralMandados";
