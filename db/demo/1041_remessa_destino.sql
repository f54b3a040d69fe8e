-- The send type's description names the destination: its movements read
-- "Remessa para Cartório do 1º Ofício - 1ª Vara Cível", say.
update tblTipoMovimentoCNJ set strMovimentoCNJDescricao = 'Remessa para "destino"'
 where intTipoMovimentoCNJId = 123 and strMovimentoCNJDescricao = 'Remessa';
