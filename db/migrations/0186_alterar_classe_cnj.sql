-- Changing a case's competence and national class from the screens that find
-- a case without a class (the movement form, the writ forms, the
-- pending-information check): one procedure that checks again, under the
-- case's lock, what the window checks, writes the new pair and keeps the
-- change in the class history.

-- Answers one row: interro (0 saved, or nothing to save) and MSG. Refuses,
-- writing nothing: a caller other than the session's user with the session's
-- profile and sector; a case not of the district, not visible to the caller
-- or not open to his writing; a competence that does not exist; a class that
-- is no leaf of the competence's tree; a competence not distributed to the
-- case's registry office (the special-court competences 21 and 22 pass, the
-- window has asked the user about them); a class change without its reason.
-- A competence change alone needs no reason: its history row says what it
-- was. When the case already holds both values nothing is written.
create or replace function sp_AlterarClasseCNJ(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_NovaClasseCNJId integer,
    p_NovaCompetenciaId integer, p_strObservacao text, p_intUsuarioId integer, p_bolMostraSelect text)
    returns table (interro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := p_intMunicipioComarcaId;
    v_motivo constant text := nullif(btrim(coalesce(p_strObservacao, '')), '');
    v_sessao record;
    v_processo record;
    v_cartorio integer;
    v_recusa text;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, p_intUsuarioId) s;
    if v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido.'::text;
        return;
    end if;

    -- The case, locked against a second change at the same time.
    select p.intClasseCNJId, p.intCompetenciaId, p.bolSegredoJustica into v_processo
      from tblProcesso p
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = v_comarca
       for update;
    if not found or (v_processo.bolSegredoJustica = 'S'
                     and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), p_intProcessoId, v_comarca)) then
        return query select 2, 'Processo não encontrado nesta comarca.'::text;
        return;
    end if;
    v_recusa := fnRecusaEscritaProcesso(v_comarca, p_intProcessoId, v_sessao.intSetorId, p_intUsuarioId, true);
    if v_recusa is not null then
        return query select 2, v_recusa;
        return;
    end if;

    if p_NovaCompetenciaId is null
       or not exists (select from tblCompetencia c where c.intCompetenciaId = p_NovaCompetenciaId) then
        return query select 3, 'Por favor, selecione uma competência!'::text;
        return;
    end if;
    if p_NovaClasseCNJId is null
       or exists (select from tblClasseCNJ f where f.intClasseCNJPaiId = p_NovaClasseCNJId)
       or not exists (select from tblCompetenciaClasseCNJ cc
                       where cc.intCompetenciaId = p_NovaCompetenciaId and cc.intClasseCNJId = p_NovaClasseCNJId) then
        return query select 4, 'Por favor, selecione uma Classe CNJ na árvore!'::text;
        return;
    end if;

    select d.intCartorioId into v_cartorio
      from tblProcessoReferencia pr
      join tblDistribuicao d
        on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where pr.intProcessoId = p_intProcessoId and pr.intMunicipioComarcaId = v_comarca;
    if p_NovaCompetenciaId not in (21, 22)
       and not exists (select from tblQuantidadeDistribuicao q
                        where q.intMunicipioComarcaId = v_comarca and q.intCompetenciaId = p_NovaCompetenciaId
                          and q.intCartorioId = v_cartorio) then
        return query select 5, 'A competência selecionada não pode deve escolhida para esta secretaria. '::text;
        return;
    end if;

    if p_NovaClasseCNJId is distinct from v_processo.intClasseCNJId and v_motivo is null then
        return query select 6, ('A Classe CNJ foi escolhida, mas não foi informado o motivo. Por favor, '
                                'informe o motivo da alteração e salve novamente.')::text;
        return;
    end if;

    if p_NovaClasseCNJId is not distinct from v_processo.intClasseCNJId
       and p_NovaCompetenciaId is not distinct from v_processo.intCompetenciaId then
        return query select 0, ''::text;
        return;
    end if;

    update tblProcesso p
       set intClasseCNJId = p_NovaClasseCNJId, intCompetenciaId = p_NovaCompetenciaId
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = v_comarca;
    -- The history keeps a reason on every row: a competence change alone
    -- records what it was, as the petition's alteration does.
    insert into tblProcessoClasseCNJHistorico (intProcessoId, intMunicipioComarcaId, intClasseCNJAnteriorId,
                                               intClasseCNJNovaId, intCompetenciaAnteriorId, intCompetenciaNovaId,
                                               strMotivo, intUsuarioId, dtaAlteracao)
    values (p_intProcessoId, v_comarca, v_processo.intClasseCNJId, p_NovaClasseCNJId, v_processo.intCompetenciaId,
            p_NovaCompetenciaId, coalesce(v_motivo, 'Alteração da competência'), p_intUsuarioId, getdate());

    return query select 0, 'Operação feita com sucesso'::text;
end
$$;

revoke execute on function sp_AlterarClasseCNJ(integer, integer, integer, integer, text, integer, text) from public;

-- The window is opened by the writ forms ("Gerar Expediente" of the registry
-- office and of the magistrate) and by the movement form (the registry
-- office, the magistrate, the costs office, the distribution); it reads the
-- distribution counters to tell whether the office takes the competence.
grant execute on function sp_AlterarClasseCNJ(integer, integer, integer, integer, text, integer, text)
    to "rolCartorio", "rolMagistrado", "rolContadoria", "rolDistribuicao";
grant select on tblQuantidadeDistribuicao to "rolContadoria", "rolDistribuicao";
