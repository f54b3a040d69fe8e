-- The reference tables whose forms have rules of their own, and the columns
-- those forms edit that the tables did not hold yet: holidays with their
-- description, professions with their schooling level, conciliators with
-- their address and municipality, document groups and subgroups with their
-- notes and uses, the movement types' flags and days, the cost types'
-- automatic moments and ledger account, the police districts' log of who
-- added them, and the certificate kinds with their configuration per
-- district.

alter table tblFeriado
    add column if not exists strDescricao varchar(150);

alter table tblProfissao
    add column if not exists intGrauInstrucaoId integer references tblGrauInstrucao;

alter table tblConciliador
    add column if not exists strComplemento varchar(100),
    add column if not exists strCEP varchar(9),
    add column if not exists strFoneComercial varchar(20),
    add column if not exists strCelular varchar(20),
    add column if not exists strFoneResidencial varchar(20),
    add column if not exists strFax varchar(20),
    add column if not exists strEmail varchar(150),
    add column if not exists intMunicipioId integer references tblMunicipio;

-- Existing groups keep serving every kind of case and being attached.
alter table tblDocumentoGrupo
    add column if not exists strObservacao text,
    add column if not exists bolCivil char(1) not null default 'S' check (bolCivil in ('S', 'N')),
    add column if not exists bolPenal char(1) not null default 'S' check (bolPenal in ('S', 'N')),
    add column if not exists bolJuntada char(1) not null default 'S'
        check (bolJuntada in ('S', 'N'));

alter table tblDocumentoSubGrupo
    add column if not exists strObservacao text;

alter table tblTipoMovimentacao
    add column if not exists strTipoMovimentacaoResumida varchar(100),
    add column if not exists bolAutomatico char(1) not null default 'N'
        check (bolAutomatico in ('S', 'N')),
    add column if not exists bolBaixa char(1) not null default 'N' check (bolBaixa in ('S', 'N')),
    add column if not exists bolPrazo char(1) not null default 'N' check (bolPrazo in ('S', 'N')),
    add column if not exists BolJuiz char(1) not null default 'N' check (BolJuiz in ('S', 'N')),
    add column if not exists BolLocalFisico char(1) not null default 'N'
        check (BolLocalFisico in ('S', 'N')),
    add column if not exists BolUltimoNivel char(1) not null default 'N'
        check (BolUltimoNivel in ('S', 'N')),
    add column if not exists BolFase char(1) not null default 'N' check (BolFase in ('S', 'N')),
    add column if not exists BolHistoricoParte char(1) not null default 'N'
        check (BolHistoricoParte in ('S', 'N')),
    add column if not exists BolSentenca char(1) not null default 'N'
        check (BolSentenca in ('S', 'N')),
    add column if not exists BolAudiencia char(1) not null default 'N'
        check (BolAudiencia in ('S', 'N')),
    add column if not exists intDiasPrazo integer check (intDiasPrazo >= 0);

alter table tblTipoCustas
    add column if not exists bolAutoInicial char(1) not null default 'N'
        check (bolAutoInicial in ('S', 'N')),
    add column if not exists bolAutoIntermediaria char(1) not null default 'N'
        check (bolAutoIntermediaria in ('S', 'N')),
    add column if not exists bolAutoFinal char(1) not null default 'N'
        check (bolAutoFinal in ('S', 'N')),
    add column if not exists intContaContabilId integer;

-- The act type's form stores 'S' for a judgment and 'D' for a decision; the
-- 'N' the statistics were given before reads as a decision too.
do $$
declare
    restricao text;
begin
    for restricao in
        select c.conname from pg_constraint c
         where c.conrelid = 'tbltipoatosentenca'::regclass and c.contype = 'c'
           and pg_get_constraintdef(c.oid) ilike '%bolsentencaoudecisao%'
    loop
        execute format('alter table tblTipoAtoSentenca drop constraint %I', restricao);
    end loop;
end;
$$;
alter table tblTipoAtoSentenca
    add constraint tblTipoAtoSentenca_bolSentencaOuDecisao_check
        check (bolSentencaOuDecisao in ('S', 'D', 'N'));

alter table tblDistritoPolicial
    add column if not exists strLogUsuarioInc varchar(63),
    add column if not exists strLogHostnameInc varchar(100);

-- Who added a police district is the logon that wrote it and where from,
-- as the server sees them: nothing the client sends can put another name
-- there.
create or replace function fnLogInclusaoDistritoPolicial() returns trigger
language plpgsql as $$
begin
    new.strLogUsuarioInc := session_user;
    new.strLogHostnameInc := coalesce(host(inet_client_addr()), 'local');
    return new;
end;
$$;
drop trigger if exists trgLogInclusaoDistritoPolicial on tblDistritoPolicial;
create trigger trgLogInclusaoDistritoPolicial before insert on tblDistritoPolicial
    for each row execute function fnLogInclusaoDistritoPolicial();

-- The municipality's entrância, shown by the municipalities' browser. No
-- foreign key: the entrâncias are a list the reference cache reloads whole.
alter table tblMunicipio
    add column if not exists intEntranciaId integer;

-- The certificate kinds (the distribution certificates made the tables):
-- whether a kind charges costs and which competences it serves; a kind
-- once per district.
alter table tblTipoCertidao
    add column if not exists bolGeraCustas char(1) not null default 'N'
        check (bolGeraCustas in ('S', 'N')),
    add column if not exists strCompetencias varchar(50);
create unique index if not exists tblTipoCertidaoComarca_tipo_municipio
    on tblTipoCertidaoComarca (intTipoCertidaoId, intMunicipioId);

-- The system configuration menu's forms.
grant select, insert, update, delete on tblCartorio, tblTipoAtoSentenca, tblTipoCustas,
    tblTipoMovimentacao, tblDocumentoGrupo, tblDocumentoSubGrupo, tblTipoCertidao,
    tblAudienciaSituacao
    to "rolConfiguracao";
grant select on tblTipoMovimentoCNJ to "rolConfiguracao";

-- The administration menu's forms (and the operator's, who shows that menu).
grant select, insert, update, delete on tblFeriado, tblDistritoPolicial, tblProfissao,
    tblConciliador
    to "rolAdministracao", "rolOperador";
grant select on tblMunicipio, tblUF, tblEntrancia, tblGrauInstrucao
    to "rolAdministracao", "rolOperador";

-- The distribution's reports menu prints the bailiffs of each registry office.
grant select on tblCartorioOficialJustica, tblOficialJustica to "rolDistribuicao";

-- The national tables' screens: the competences with their courts and
-- classes, the classes with the participation types they admit, the
-- subject and movement-type trees. Only the links are written.
alter table tblCompetencia
    add column if not exists strObservacao varchar(500);
grant select on tblCompetencia, tblCompetenciaVara, tblCompetenciaClasseCNJ, tblClasseCNJ,
    tblAssuntoCNJ, tblTipoMovimentoCNJ, tblTipoParticipacao, tblClasseCNJTipoParticipacao, tblVara
    to "rolConfiguracao";
grant insert, delete on tblCompetenciaVara, tblCompetenciaClasseCNJ, tblClasseCNJTipoParticipacao
    to "rolConfiguracao";

-- The distribution's certificates menu configures the district's kinds.
grant select, insert, update, delete on tblTipoCertidaoComarca to "rolDistribuicao";
grant select on tblTipoCertidao, tblDocumentoModelo to "rolDistribuicao";

-- The costs search named a case's court by its number alone: with a second
-- district holding a court of the same number, every cost came out twice.
create or replace view viewPesquisaCustas with (security_invoker = true) as
select c.intMunicipioComarcaId as intMunicipioId,
       m.strMunicipio,
       c.intProcessoId,
       c.intCustasId,
       c.monAcao,
       c.dtaCustas,
       c.intRecebimentoId as IntRecebimentoId,
       c.strPagante,
       c.bolOrigemBoleto,
       c.strMotivo,
       b.intBoletoId,
       b.intNumeroBoleto,
       b.dtaBoleto,
       b.bolCustasOuReceita,
       b.intBoletoStatusId,
       b.intPrazoValidade,
       b.dtaPagamento,
       (select coalesce(sum(cd.monCustasDiscriminacao), 0)
          from tblCustasDiscriminacao cd
         where cd.intCustasId = c.intCustasId and cd.intMunicipioComarcaId = c.intMunicipioComarcaId) as monCustas,
       r.strRecebimento,
       r.bolPlantao,
       r.bolExisteProcesso,
       v.strVara,
       d.dtaDistribuicao,
       bs.strBoletoStatus,
       p.strNumeroUnico
  from tblCustas c
  join tblMunicipio m on m.intMunicipioId = c.intMunicipioComarcaId
  left join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId
  left join tblBoletoStatus bs on bs.intBoletoStatusId = b.intBoletoStatusId
  left join tblRecebimento r on r.intRecebimentoId = c.intRecebimentoId
  left join tblProcesso p on p.intProcessoId = c.intProcessoId and p.intMunicipioComarcaId = c.intMunicipioComarcaId
  left join tblProcessoReferencia pr
    on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
  left join tblDistribuicao d
    on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
  left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId;
