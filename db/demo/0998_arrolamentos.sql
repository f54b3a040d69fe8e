-- Who may list a witness in a case of the demonstration district.
insert into tblTipoArrolamento (intTipoArrolamentoId, strTipoArrolamento) values
    (1, 'Acusação'),
    (2, 'Defesa'),
    (3, 'Juízo'),
    (4, 'Ministério Público'),
    (5, 'Assistente de Acusação')
on conflict do nothing;
