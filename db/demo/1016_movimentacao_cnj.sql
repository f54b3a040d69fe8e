-- Moving a case: a piece of the national movement table under "Magistrado"
-- and "Serventuário" with the flags that ask for every detail panel, the
-- groups, the profiles that record each type, the lists of the panels, the
-- sectors a sector sends to and the write-off sectors.

insert into tblTipoMovimentoCNJGrupo (intTipoMovimentoCNJGrupoId, strTipoMovimentoCNJGrupo) values
    (1, 'Decisões'),
    (2, 'Despachos'),
    (3, 'Julgamentos')
on conflict do nothing;

-- Inner nodes first (parents before children), then the last-level types.
insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strTipoMovimentoCNJDescricao,
                                 strMovimentoCNJDescricao, intTipoMovimentoCNJPaiId, bolUltimoNivel,
                                 intTipoMovimentoCNJGrupoId, strDispositivoLegal, strArtigo, strGlossario)
select t.id, t.nome, null, t.curto, t.pai, t.ultimo, t.grupo, t.dispositivo, t.artigo, t.glossario
  from (values
    (1, 'Magistrado', '', null::integer, 'N', null::integer, null, null, null),
    (3, 'Decisão', '', 1, 'N', null, null, null, null),
    (11009, 'Despacho', '', 1, 'N', null, null, null, null),
    (14, 'Serventuário', '', null, 'N', null, null, null, null),
    (48, 'Escrivão/Diretor de Secretaria/Secretário Jurídico', '', 14, 'N', null, null, null, null),
    (60, 'Expedição de documento', '', 48, 'N', null, null, null, null),
    (861, 'Arquivamento', '', 48, 'N', null, null, null, null),
    (977, 'Remessa', '', 48, 'N', null, null, null, null),
    (391, 'Recebimento da denúncia', 'Recebimento da Denúncia', 3, 'S', 1, 'CPP', 'art. 396', 'Decisão que recebe a denúncia.'),
    (11010, 'Mero expediente', 'Despacho de Mero Expediente', 11009, 'S', 2, 'CPC', 'art. 203, § 3º', null),
    (51, 'Conclusão', 'Conclusos', 48, 'S', null, null, null, null),
    (85, 'Petição', 'Juntada de Petição', 48, 'S', null, null, null, null),
    (92, 'Publicação', 'Publicação de Ato', 48, 'S', null, null, null, null),
    (118, 'Audiência', 'Audiência Designada', 48, 'S', null, null, null, null),
    (135, 'Apensamento', 'Apensamento', 48, 'S', null, null, null, null),
    (137, 'Desapensamento', 'Desapensamento', 48, 'S', null, null, null, null),
    (493, 'Entrega em carga/vista', 'Entrega em Carga/Vista', 48, 'S', null, null, null, null),
    (581, 'Documento', 'Expedição de Documento', 60, 'S', null, null, null, null),
    (106, 'Mandado devolvido', 'Mandado Devolvido', 60, 'S', null, null, null, null),
    (245, 'Provisório', 'Arquivamento Provisório', 861, 'S', null, null, null, null),
    (246, 'Definitivo', 'Arquivamento Definitivo', 861, 'S', null, null, null, null),
    (893, 'Desarquivamento', 'Desarquivamento', 861, 'S', null, null, null, null),
    (123, 'Remessa', 'Remessa', 977, 'S', null, null, null, null),
    (132, 'Recebimento', 'Recebimento', 977, 'S', null, null, null, null),
    (11383, 'Ato ordinatório', 'Ato Ordinatório', 48, 'S', 2, null, null, null),
    (22, 'Baixa definitiva', 'Baixa Definitiva', 48, 'S', null, null, null, null),
    (26, 'Distribuição', 'Distribuição', 48, 'S', null, null, null, null),
    (36, 'Redistribuição', 'Redistribuição', 48, 'S', null, null, null, null)
  ) as t(id, nome, curto, pai, ultimo, grupo, dispositivo, artigo, glossario)
on conflict do nothing;

update tblTipoMovimentoCNJ set intTipoMovimentoCNJGrupoId = 3 where intTipoMovimentoCNJId = 193;
update tblTipoMovimentoCNJ set intTipoMovimentoCNJGrupoId = 1 where intTipoMovimentoCNJId = 10953;

-- The request flags, one set per type.
update tblTipoMovimentoCNJ t set
    bolProtocolo = f.protocolo, bolAto = f.ato, bolAutomatico = f.automatico,
    bolDistribuicao = f.distribuicao, bolRedistribuicao = f.redistribuicao, bolGeraCustas = f.custas,
    bolSolicitaJuiz = f.juiz, bolSolicitaSetor = f.setor, bolSolicitaConclusao = f.conclusao,
    bolSolicitaDocumento = f.documento, bolSolicitaDestinatario = f.destinatario,
    bolSolicitaAto = f.atoPublicado, bolSolicitaParte = f.parte, bolSolicitaApenso = f.apenso,
    bolSolicitaLeilao = f.leilao, bolSolicitaTribunal = f.tribunal, bolSolicitaAudiencia = f.audiencia,
    bolSolicitaMandadoOficio = f.mandado, bolSolicitaDecisaoAnterior = f.decisaoAnterior,
    bolSolicitaTipoPeticao = f.peticao
  from (values
    -- id, protocolo, ato, automatico, distribuicao, redistribuicao, custas, juiz, setor, conclusao,
    -- documento, destinatario, atoPublicado, parte, apenso, leilao, tribunal, audiencia, mandado,
    -- decisaoAnterior, peticao
    (391, '0', '0', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (11010, '0', '0', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (51, '0', '0', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (85, '0', '0', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
    (92, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (118, '0', '1', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'S', 'S', 'N', 'N', 'N'),
    (135, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N'),
    (137, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N'),
    (493, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (581, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (106, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N'),
    (245, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (246, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (893, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (123, '1', '0', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (132, '2', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (11383, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (848, '0', '0', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N'),
    (22, '0', '0', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (26, '0', '0', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
    (36, '0', '0', 'S', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N')
  ) as f(id, protocolo, ato, automatico, distribuicao, redistribuicao, custas, juiz, setor, conclusao,
         documento, destinatario, atoPublicado, parte, apenso, leilao, tribunal, audiencia, mandado,
         decisaoAnterior, peticao)
 where t.intTipoMovimentoCNJId = f.id;

-- The magistrate records decisions and dispatches; the registry office the
-- acts of the secretariat; every profile sends (123) and returns (132).
insert into tblTipoMovimentoCNJPerfil (intTipoMovimentoCNJId, intPerfilId)
select l.tipo, l.perfil
  from (values
    (391, 1), (11010, 1), (10953, 1), (193, 1), (123, 1), (132, 1),
    (51, 4), (85, 4), (92, 4), (118, 4), (135, 4), (137, 4), (493, 4), (581, 4), (106, 4), (245, 4),
    (246, 4), (893, 4), (848, 4), (11383, 4), (123, 4), (132, 4), (22, 4), (26, 4), (36, 4),
    (123, 3), (132, 3), (85, 3), (26, 3), (36, 3)
  ) as l(tipo, perfil)
 where exists (select from tblPerfil p where p.intPerfilId = l.perfil)
on conflict do nothing;

insert into tblTipoConclusao (intTipoConclusaoId, strTipoConclusao) values
    (1, 'Despacho'),
    (2, 'Decisão'),
    (3, 'Sentença')
on conflict do nothing;

insert into tblSituacaoEvento (intSituacaoEventoId, strSituacaoEvento) values
    (1, 'Designada'),
    (2, 'Realizada'),
    (3, 'Cancelada'),
    (4, 'Redesignada')
on conflict do nothing;

insert into tblDestinatario (intDestinatarioId, strDestinatario) values
    (1, 'Advogado'),
    (2, 'Defensoria Pública'),
    (3, 'Ministério Público'),
    (4, 'Procuradoria do Município')
on conflict do nothing;

insert into tblTipoSituacaoJuiz (intTipoSituacaoJuizId, strTipoSituacaoJuiz) values
    (1, 'Titular'),
    (2, 'Substituto'),
    (3, 'Auxiliar')
on conflict do nothing;
update tblVaraJuiz set intTipoSituacaoJuizId = 1 where intTipoSituacaoJuizId is null;

-- 314, the general archive, writes a case off when it receives it; so does
-- the appeal court's reception, which may also decline the competence.
insert into tblSetor (intSetorId, strSetor) values
    (314, 'Arquivo Geral'),
    (315, 'Tribunal de Justiça - Recepção de Recursos')
on conflict do nothing;
update tblSetor set BolBaixa = 'S' where intSetorId in (314, 315);
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values
    (2101, 314), (2101, 315)
on conflict do nothing;

insert into tblSetorRemessa (intSetorOrigemId, intSetorDestinoId) values
    (1, 2), (1, 3),
    (2, 4), (2, 1), (2, 314), (2, 315),
    (3, 4), (3, 1), (3, 314), (3, 315),
    (4, 2), (4, 3)
on conflict do nothing;

-- The full path the type selector shows beside the short name.
update tblTipoMovimentoCNJ
   set strTipoMovimentoCNJDescricao = FDescricaoTipoMovimentoCNJ(intTipoMovimentoCNJId)
 where strTipoMovimentoCNJDescricao is null and intTipoMovimentoCNJPaiId is not null;

-- The distribution sector has the fixed id 205, the one the screens and the
-- case search know as the sector that reaches every case of the district:
-- the sector 1 of the earlier rows moves there with every row naming it.
do $$
declare
    v_coluna record;
begin
    if not exists (select from tblSetor where intSetorId = 1) or exists (select from tblSetor where intSetorId = 205) then
        return;
    end if;
    insert into tblSetor (intSetorId, strSetor, BolBaixa) select 205, strSetor, BolBaixa from tblSetor where intSetorId = 1;
    for v_coluna in
        select c.table_name, c.column_name
          from information_schema.columns c
          join information_schema.tables t on t.table_schema = c.table_schema and t.table_name = c.table_name
         where c.table_schema = 'public' and t.table_type = 'BASE TABLE'
           and c.column_name like 'intsetor%' and c.data_type = 'integer'
           and not (c.table_name = 'tblsetor' and c.column_name = 'intsetorid')
    loop
        execute format('update %I set %I = 205 where %I = 1', v_coluna.table_name, v_coluna.column_name,
                       v_coluna.column_name);
    end loop;
    delete from tblSetor where intSetorId = 1;
end
$$;
