-- The catalogue of fields the condition builder offers, and the cases by
-- party and lawyer that the complete case sheet filters on.

-- Each row names one column, "relation.column", that a condition may test;
-- the builder puts strCampo into the statement text as it stands, so the
-- table refuses anything but two plain identifiers joined by a point.
create table tblConsulta (
    intConsultaId integer primary key,
    strGrupo varchar(50) not null,
    strCampo varchar(100) not null
        check (strCampo ~ '^[A-Za-z_][A-Za-z0-9_]*\.[A-Za-z_][A-Za-z0-9_]*$'),
    strTitulo varchar(100) not null
);
create index tblConsulta_grupo on tblConsulta (strGrupo, strTitulo);

-- One row per case, party of the case and lawyer of that party (a case
-- without parties, or a party without lawyer, still has its row). The view
-- reads its tables with the rights of whoever reads it, so the secrecy of
-- the case and of the party's link holds as in every other case view. The
-- reader filters by its district (intMunicipioComarcaId).
create view viewProcessoParteAdvogado with (security_invoker = true) as
select p.intProcessoId,
       p.intMunicipioComarcaId,
       p.strNumeroUnico,
       p.dtaAbertura,
       d.intVaraId,
       v.strVara,
       p.intClasseCNJId,
       cl.strClasseCNJ,
       p.bolReuPreso,
       p.bolSegredoJustica,
       pp.intProcessoParteId,
       pa.intParteId,
       pa.strParte,
       a.intAdvogadoId,
       a.strAdvogado,
       a.strOAB
  from tblProcesso p
  left join tblProcessoReferencia pr
    on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
  left join tblDistribuicao d
    on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
  left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
  left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId
  left join tblProcessoParte pp
    on pp.intProcessoId = p.intProcessoId and pp.intMunicipioComarcaId = p.intMunicipioComarcaId
   and pp.bolParteExcluida <> 'S'
  left join tblParte pa on pa.intParteId = pp.intParteId
  left join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = pp.intProcessoParteId
  left join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId;

insert into tblConsulta (intConsultaId, strGrupo, strCampo, strTitulo) values
    (101, 'Audiencia', 'tblProcesso.strNumeroUnico', 'Processo'),
    (102, 'Audiencia', 'tblProcesso.intProcessoId', 'Processo Antigo'),
    (103, 'Audiencia', 'tblJuiz.strJuiz', 'Juiz'),
    (104, 'Audiencia', 'tblAudiencia.dtaDesignada', 'Data Designada'),
    (105, 'Audiencia', 'tblAudiencia.dtaRealizada', 'Data Realizada'),
    (106, 'Audiencia', 'tblTipoAudiencia.strTipoAudiencia', 'Tipo de Audiência'),
    (107, 'Audiencia', 'tblAudiencia.strLocal', 'Local'),
    (108, 'Audiencia', 'tblAudienciaSituacao.strAudienciaSituacao', 'Situação'),
    (109, 'Audiencia', 'tblParte.strParte', 'Parte'),
    (110, 'Audiencia', 'tblAdvogado.strAdvogado', 'Advogado'),
    (111, 'Audiencia', 'tblAdvogado.strOAB', 'OAB'),
    (201, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.strNumeroUnico', 'Processo'),
    (202, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.intProcessoId', 'Processo Antigo'),
    (203, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.dtaAbertura', 'Data Abertura'),
    (204, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.strVara', 'Vara'),
    (205, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.strClasseCNJ', 'Classe CNJ'),
    (206, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.bolReuPreso', 'Réu Preso'),
    (207, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.strParte', 'Parte'),
    (208, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.strAdvogado', 'Advogado'),
    (209, 'ProcessoParteAdvogado', 'viewProcessoParteAdvogado.strOAB', 'OAB');

grant select on tblConsulta to rollumorapg;
grant select on viewProcessoParteAdvogado to "rolCartorio", "rolVara", "rolMagistrado";
