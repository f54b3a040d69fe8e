-- "Gerar Expediente" of a court that sends its writs through the central of
-- writs: what the screen reads and the recipients it links, for the menu roles
-- whose items open it. The issue and the cancellation go through their own
-- procedures, granted where they are defined.

-- A writ issued for the central takes its recipients until the central has
-- received it (issued, 101, or on its way there, 102); the writs of an office
-- without the central keep their rule (issued or with the bailiff).
create or replace function fnRecusaSituacaoDestinatarios(p_intSituacao integer, p_bolMandadoPrisao text)
    returns text
    language sql immutable
    as $$
    select case
        when p_bolMandadoPrisao = 'S'
            then 'Os destinatários de um mandado de prisão não são alterados.'
        when p_intSituacao is null or p_intSituacao not in (1, 2, 101, 102)
            then 'Só é possível alterar os destinatários de um expediente com o status "Expediente Gerado" ou '
                 '"Entregue ao Oficial de Justiça".'
    end
    $$;

-- The screen's lists: the case's writs with their steps, recipients and
-- bailiffs, the zones and their neighbourhoods.
grant select on tblMandado, tblMandadoHistorico, tblMandadoParte, tblMandadoNumeroAntigo,
    tblMandadoHistoricoSituacao, tblTipoOutraParte, tblMandadoOficialJustica, tblCartorioOficialJustica
    to "rolCentraldePrecatria", "rolCentralInquerito";
grant select on tblZonaGeografica, tblZonaGeograficaBairro
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito";

-- The tab "Destinatários" links and removes recipients through the
-- recipients' procedures.
grant execute on function
    sp_VincularDestinatarioMandado(integer, integer, integer, integer, text, text, integer),
    sp_ExcluirDestinatarioMandado(integer, integer)
    to "rolCentraldePrecatria", "rolCentralInquerito";

-- The inquiry central's clerk picks the writ's template from the sector's
-- tree and links the case's witnesses.
grant select on tblDocumentoGrupo, tblDocumentoSubGrupo, tblDocumentoModelo, tblProcessoTestemunha, tblTestemunha
    to "rolCentralInquerito";
