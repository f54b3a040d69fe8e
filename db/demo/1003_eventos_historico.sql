-- Event types of a party's history: arrests (bolPresoSolto 'P'), releases
-- ('S') and events that leave custody alone (NULL); type 6, the arrest in
-- flagrante, can never be dated in the future. Receiving the accusation
-- (type 1) turns the suspect (participation 45) into a defendant (33).

insert into tblTipoEvento (intTipoEventoId, strTipoEvento, bolPresoSolto, chrGuiaVEP, bolAtivo) values
    (1, 'Recebimento da Denúncia', null, 'N', 'S'),
    (2, 'Prisão Preventiva', 'P', 'N', 'S'),
    (3, 'Prisão Temporária', 'P', 'N', 'S'),
    (4, 'Alvará de Soltura', 'S', 'N', 'S'),
    (5, 'Liberdade Provisória', 'S', 'N', 'S'),
    (6, 'Prisão em Flagrante', 'P', 'N', 'S'),
    (7, 'Sentença Condenatória', null, 'S', 'S'),
    (8, 'Recolhimento para Cumprimento de Pena', 'P', 'S', 'S'),
    (9, 'Citação', null, 'N', 'S')
on conflict do nothing;

insert into tblTipoParticipacao (intTipoParticipacaoId, strTipoParticipacao, bolAtivoPassivo) values
    (33, 'Denunciado', 'P'),
    (45, 'Indiciado', 'P')
on conflict do nothing;

