// The payment modality codes, one table per paying bank and layout.
#include "payables/modality/CodigosModalidade.h"

#include <map>
#include <utility>

namespace tulva::payables::modality {

namespace {

// The one empty list that Modalidades and CodigosColuna return when they have nothing to offer.
// Both return a reference, so the object has to outlive the call; a list built on the spot would
// leave the caller with a dangling reference.
const Codigos kVazio;

// ---------------------------------------------------------------------------------------------
// Modality lists of the fixed-list pages, in the order each page offers them.

const Codigos kModalidadesBrasil = {
    {"01", "Crédito em Conta Corrente"},
    {"02", "Crédito Administrativo"},
    {"03", "DOC/TED - Documento de Crédito"},
    {"04", "Cartão Salário"},
    {"05", "Crédito em Conta Poupança"},
    {"10", "OP à disposição"},
    {"30", "Liquidação de Títulos do próprio Banco"},
    {"31", "Pagamento de Títulos de outros Bancos"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"21", "Tributo - DARJ"},
    {"22", "Tributo - GARE-SP ICMS"},
    {"23", "Tributo - GARE-SP DR"},
    {"24", "Tributo - GARE-SP ITCMD"},
};

// PosicaoModalidade and PosicaoDescricao answer with the index in this list, so inserting or
// moving a row shifts the positions after it: "30" is at 15 and "31" at 16 here. The quotes inside
// the text of "20" are part of it and count when a description is compared.
const Codigos kModalidadesSantander = {
    {"01", "Crédito em Conta Corrente"},
    {"03", "Transferências para outros bancos (DOC, TED CIP e TED STR)"},
    {"05", "Crédito em Conta Poupança"},
    {"10", "Ordem de Pagamento/Recibo"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"20", "Caixa \"Autenticação\""},
    {"22", "Tributo - GARE SP ICMS"},
    {"23", "Tributo - GARE SP DR"},
    {"24", "Tributo - GARE SP ITCMD"},
    {"25", "Tributo - IPVA SP, RS e MG"},
    {"26", "Tributo - LICENCIAMENTO SP, RS e MG"},
    {"27", "Tributo - DPVAT SP, RS e MG"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Liquidação de Títulos outros Bancos"},
    {"35", "Ordem de Crédito por Teleprocessamento - OCT"},
};

// Bank 237 has two lists, and the same code can mean different things in them: "05" is a real-time
// account credit here and a savings credit in the CNAB 240 list, while "07" and "08" exist only
// here. A code of this bank can't be read without its layout. "31" stands before "30", so their
// positions are 6 and 7.
const Codigos kModalidadesPagfor = {
    {"01", "Crédito Conta Corrente"},
    {"02", "Cheque OP - Ordem Pagamento"},
    {"03", "DOC - Documento Ordem de Crédito"},
    {"05", "Crédito Conta Corrente Real Time"},
    {"07", "TED CIP"},
    {"08", "TED STR"},
    {"31", "Título de Terceiro (Boleto Bancário)"},
    {"30", "Rastreamento de Titulo (DDA)"},
};

// The bank's own list carries a tab at the end of most texts (a blank before it in three), and the
// tab is stored with the description: a comparison with the text without it finds nothing.
const Codigos kModalidadesBradesco240 = {
    {"99", "Cadastro de favorecidos \t"},
    {"04", "Cartão Salário\t"},
    {"02", "Cheque Pagamento / Administrativo\t"},
    {"01", "Crédito em Conta Corrente\t"},
    {"05", "Crédito em Conta Poupança\t"},
    {"50", "Débito em Conta Corrente\t"},
    {"71", "Depósito Judicial em Conta Corrente\t"},
    {"72", "Depósito Judicial em Poupança\t"},
    {"03", "DOC/TED\t"},
    {"40", "Extrato de Conta Corrente\t"},
    {"73", "Extrato de Conta Investimento\t"},
    {"70", "Extrato para Gestão de Caixa\t"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"10", "OP à Disposição\t"},
    {"20", "Pagamento com Autenticação\t"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras\t"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"47", "Pix QR-CODE"},
    {"45", "Pix Transferência"},
    {"43", "TED - Mesma Titularidade \t"},
    {"41", "TED - Outra Titularidade \t"},
    {"44", "TED para Transferência de Conta Investimento\t"},
    {"16", "Tributo - DARF Normal\t"},
    {"18", "Tributo - DARF Simples\t"},
    {"21", "Tributo - DARJ\t"},
    {"27", "Tributo - DPVAT\t"},
    {"23", "Tributo - GARE-SP DR\t"},
    {"22", "Tributo - GARE-SP ICMS\t"},
    {"24", "Tributo - GARE-SP ITCMD\t"},
    {"17", "Tributo - GPS (Guia da Previdência Social)\t"},
    {"19", "Tributo - IPTU - Prefeituras\t"},
    {"25", "Tributo - IPVA\t"},
    {"26", "Tributo - Licenciamento\t"},
};

// Utility bills are "13" in this list and there is no "11", so looking up "11" for bank 341 finds
// nothing. The texts are in capitals, and descriptions are compared with case. "60" comes before
// "45" and "47": the rows are not in code order, so no search may assume that they are.
const Codigos kModalidadesItau = {
    {"01", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
    {"02", "CHEQUE PAGAMENTO/ADMINISTRATIVO"},
    {"03", "DOC \"C\""},
    {"05", "CRÉDITO EM CONTA POUPANÇA NO ITAÚ"},
    {"06", "CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE"},
    {"07", "DOC \"D\""},
    {"10", "ORDEM DE PAGAMENTO À DISPOSIÇÃO"},
    {"13", "PAGAMENTO DE CONCESSIONÁRIAS"},
    {"16", "DARF NORMAL"},
    {"17", "GPS - GUIA DA PREVIDÊNCIA SOCIAL"},
    {"18", "DARF SIMPLES"},
    {"19", "IPTU"},
    {"22", "GARE - SP ICMS"},
    {"25", "IPVA"},
    {"27", "DPVAT"},
    {"28", "GR-PR - COM CÓDIGO DE BARRAS"},
    {"30", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"},
    {"31", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS"},
    {"41", "TED - OUTRO TITULAR"},
    {"43", "TED - MESMO TITULAR"},
    {"60", "CARTÃO SALÁRIO"},
    {"45", "PIX TRANSFERÊNCIA"},
    {"47", "PIX QR-CODE"},
};

// TED to another holder and to the same holder have codes of their own here, "41" and "43", beside
// the "03" that covers DOC and TED together. There is no "05", so a savings credit code has no
// position for bank 356.
const Codigos kModalidadesReal = {
    {"01", "Crédito em Conta Corrente"},
    {"02", "Cheque Pagamento / Administrativo"},
    {"03", "DOC / TED"},
    {"10", "Recibo (OP à Disposição)"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"20", "Pagamento com Autenticação"},
    {"22", "Tributo - GARE SP ICMS"},
    {"23", "Tributo - GARE SP DR"},
    {"24", "Tributo - GARE SP ITCMD"},
    {"25", "Tributo - IPVA SP"},
    {"26", "Tributo - Licenciamento SP"},
    {"27", "Tributo - DPVAT SP"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"41", "TED - Outra Titularidade"},
    {"43", "TED - Mesma Titularidade"},
};

// The ninth item is one blank and sets no code.
const Codigos kModalidadesHsbc = {
    {"01", "Crédito Conta Corrente"},
    {"02", "Crédito Administrativo"},
    {"03", "DOC - Documento de Crédito"},
    {"05", "Crédito em Conta Poupança"},
    {"07", "Emissão de Cheque Salário"},
    {"34", "Arrecadação de Tributos Federais"},
    {"30", "Liquidação de Títulos em Carteira de Cobrança no HSBC"},
    {"31", "Liquidação de Títulos em Carteira em outros Bancos"},
    {"", " "},
};

// The numbers do not follow the other banks' meanings: "05", "06" and "07" are taxes here, where
// "05" is a savings credit for Banco do Brasil, and "02" rather than "01" is the credit within the
// bank itself. Code that tests a modality by number has to know the bank first.
const Codigos kModalidadesUnibanco = {
    {"01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)"},
    {"02", "Crédito em Conta Corrente do Unibanco"},
    {"03", "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial"},
    {"04", "Ordem Pagamento/Cheque Administrativo"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"05", "Tributo - DARF Simples"},
    {"06", "Tributo - DARF Normal"},
    {"07", "Tributo - GPS (Guia da Previdência Social)"},
};

// These codes have three characters, and the leading zero belongs to them. Codes are compared as
// text, so "71" does not match "071".
const Codigos kModalidadesCitibank = {
    {"071", "DOC COMPE"},
    {"072", "Transf. de fundos de uma conta Citibank para outra conta Citibank"},
    {"073", "Cheque administrativo"},
    {"081", "Pagamento de título bancário (Ficha de Compensação)"},
    {"083", "TED (novo)"},
};

// ---------------------------------------------------------------------------------------------
// The other code columns.

const Codigos kFinalidadePagforDocTed = {
    {"1", "Crédito em Conta Corrente"},
    {"2", "Pagamento de Aluguel/Condomínios"},
    {"3", "Pagamento de Duplicatas/Títulos"},
    {"4", "Pagamento de Dividendos"},
    {"5", "Pagamento de Mensalidades Escolares"},
    {"6", "Pagamento de Salários"},
    {"7", "Pagamento de Fornec/Honor."},
    {"8", "Operações de Câmbio/Fundos/Bolsa Valores"},
    {"9", "Repasse Arrec./Pagto Tributos"},
    {"10", "Transferência Internac. em Reais"},
    {"11", "DOC/TED para Poupança"},
    {"12", "DOC/TED para Depósito Judicial"},
    {"13", "Pensão Alimentícia"},
    {"14", "Restituição de Imposto de Renda"},
    {"99", "Outros"},
};

// The payroll codes "30" to "39" come after "95", so the list is not in numeric order; lookups
// scan it from the start and don't depend on the order.
const Codigos kFinalidadeHsbc = {
    {"10", "Pagamento de Dividendos"},
    {"20", "Pagamento de Fornecedores"},
    {"22", "Paramento de Tributos de Impostos"},
    {"34", "Pagamento de Empréstimos"},
    {"36", "Pagamento de Comissões"},
    {"40", "Pagamento de Lojistas"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"61", "Pag. Adiantamento/Acerto despesa de Viagens"},
    {"62", "Reembolso de Despesas"},
    {"70", "Reembolso Autorizado"},
    {"90", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"},
    {"91", "Pagamento Assistência Médica/Odontológica"},
    {"92", "Pagamento PIS/PASEP"},
    {"95", "Pagamento da Guia da Previdência Social"},
    {"30", "Pagamento Salário"},
    {"31", "Pagamento Adiantamento Salário"},
    {"32", "Pagamento Décimo Terceiro"},
    {"33", "Pagamento de Férias"},
    {"39", "Pagamento Aposentadoria/Outras"},
};

// Serves Banco do Brasil's account credit alone; its Titulos and Tributos sections take
// kFinalidadeTributos. So "20" has a text in ContaCorrente and none in Titulos for the same bank.
const Codigos kFinalidadeBrasilCC = {
    {"20", "Pagamento Fornecedor"},
    {"30", "Pagamento Salários"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagto Representantes/Vendedores Autorizados"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamento Diversos"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
};

// Used only for Real's account credit. kFinalidadeSantander repeats most of these rows as a
// separate list, so a change made here does not reach it.
const Codigos kFinalidadeRealCC = {
    {"03", "Bloqueto Eletrônico"},
    {"10", "Pagamento Dividendos"},
    {"14", "Consulta de Tributos a pagar"},
    {"20", "Pagamento Fornecedor"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"29", "Alegação do Sacado"},
    {"30", "Pagamento Salários"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagamento Representantes/Vendedores Autorizados"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

// Real's codes without "30", two captions of their own.
const Codigos kFinalidadeSantander = {
    {"03", "Bloqueto Eletrônico"},
    {"10", "Pagamento Dividendos"},
    {"14", "Consulta de Tributos a Pagar"},
    {"20", "Pagamento Fornecedor"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"29", "Alegação do Sacado"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagamento Representantes/Vendedores"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

// Six entries of TabelaColunas point at this list: Titulos and Tributos of Banco do Brasil and of
// Real, and Tributos of Unibanco and Santander. Changing a row changes all six; a bank that needs
// its own wording needs its own list.
const Codigos kFinalidadeTributos = {
    {"14", "Consulta de Tributos a pagar"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

// One-digit codes without a leading zero: a stored "01" would not be found here.
const Codigos kFinalidadeUnibancoCC = {
    {"1", "Pagamento Salários"},
    {"2", "Pagamento de Fornecedores"},
    {"3", "Pagamento de Terceiros"},
    {"4", "Seviços"},
    {"7", "Ordem de Pagamento"},
    {"8", "Cheque Administrativo"},
};

// Shared by Itaú's ContaCorrente and Pix sections, so a row added for one is offered in the other
// too.
const Codigos kFinalidadeItauCC = {
    {"10", "Dividendos"},
    {"15", "Debêntures"},
    {"20", "Fornecedores"},
    {"22", "Tributos"},
    {"30", "Salários"},
    {"40", "Fundos De Investimentos"},
    {"50", "Sinistros De Seguros"},
    {"60", "Despesas Viajante Em Trânsito"},
    {"80", "Representantes Autorizados"},
    {"90", "Benefícios"},
    {"98", "Diversos"},
};

// For Titulos of Itaú and of Bradesco's CNAB 240 page. The list for their Tributos section is
// separate: "22" has another text there, and "90" takes the place of "20".
const Codigos kFinalidadeTitulos240 = {
    {"20", "Pagamento Fornecedores"},
    {"98", "Pagamentos Diversos"},
    {"22", "Tributos"},
};

const Codigos kFinalidadeTributos240 = {
    {"22", "Pagamento de Tributos"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};

// Close to kFinalidadePagforDocTed but not interchangeable with it: codes are padded to two digits
// ("06" here, "6" there), and "13" is "Outros" here but "Pensão Alimentícia" there. Besides
// Bradesco's account credit, the Pix sections of Bradesco CNAB 240 and of Sofisa use it.
const Codigos kFinalidadeBradesco240CC = {
    {"01", "Crédito em Conta"},
    {"02", "Pagamento de Aluguel/Condomínio"},
    {"03", "Pagamento de Duplicata/Títulos"},
    {"04", "Pagamento de Dividendos"},
    {"05", "Pagamento de Mensalidade Escolar"},
    {"06", "Pagamento de Salários"},
    {"07", "Pagamento a Fornecedores"},
    {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
    {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
    {"10", "Transferência Internacional em Real"},
    {"11", "DOC para Poupança"},
    {"12", "DOC para Depósito Judicial"},
    {"13", "Outros"},
    {"16", "Pagamento de bolsa auxílio"},
    {"17", "Remuneração à cooperado"},
    {"18", "Pagamento de honorários"},
    {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"},
};

// Five pages share this pair: HSBC, Banco do Brasil, Real, Sicoob and Sofisa. The zero of "018" is
// significant, as the codes are matched as text.
const Codigos kCompensacaoDocTed = {{"700", "DOC"}, {"018", "TED"}};
// Kept apart from the common pair so that "009" is offered on Banrisul's page without appearing on
// the five others.
const Codigos kCompensacaoBanrisul = {{"700", "DOC"}, {"018", "TED"}, {"009", "PIX"}};
// "018" narrows to "TED CIP" here, since STR has a code of its own, "810", and "888" leaves the
// choice between the two open. The common pair calls the same "018" simply "TED".
const Codigos kCompensacaoSantander = {{"018", "TED CIP"}, {"810", "TED STR"}, {"700", "DOC"}, {"888", "TED CIP ou STR"}};
const Codigos kCompensacaoUnibanco = {{"5", "DOC"}, {"7", "TED"}, {"8", "TED Especial"}};
// Safra numbers its own values, and "03" is an account credit rather than a clearing route, so
// these codes can't be mixed with the three-digit ones of the other pages.
const Codigos kCompensacaoSafra = {{"01", "DOC"}, {"02", "TED"}, {"03", "CC"}};

const Codigos kTipoContaSimples = {{"1", "Conta Corrente"}, {"2", "Poupança"}};
// The first digit tells individual from joint and the second gives the kind of account: "02" is an
// individual savings account, "12" a joint one. The PAGFOR page's ContaCorrente and Dda sections
// use kTipoContaSimples instead, where savings is "2", so one bank stores this column in two
// forms.
const Codigos kTipoContaPagforDocTed = {
    {"01", "Conta Corrente Individual"},
    {"02", "Conta Poupança Individual"},
    {"03", "Cota Depósito judicial/Dep. consignação Individual"},
    {"11", "Conta Corrente Conjunta"},
    {"12", "Conta Poupança Conjunta"},
    {"13", "Conta depósito judicial/Dep. consignação conjunta"},
};
// Savings is "03" here because "02" is a payment account; in kTipoContaPagforDocTed "02" is
// savings. A value carried from one section to another would change its meaning without failing
// any lookup.
const Codigos kTipoContaPix = {{"01", "Conta Corrente"}, {"02", "Conta Pagamento"}, {"03", "Conta Poupança"}};
const Codigos kTipoContaSantander = {{"CC", "Conta Corrente"}, {"PP", "Poupança"}};

// The identification types every tax page shares, after the two of CNPJ and CPF.
const Codigos kContribuinteCnpj1 = {
    {"1", "CNPJ"}, {"2", "CPF"}, {"3", "NIT / PIS / PASEP"}, {"4", "CEI"}, {"6", "NB"},
    {"7", "Nº do Título"}, {"8", "DEBCAD"}, {"9", "REFERÊNCIA"},
};
// The rows of kContribuinteCnpj1 with the codes of CNPJ and CPF exchanged; the order of the texts
// is the same, so CNPJ is first in both. ContribuinteCnpj tells the numberings apart by the
// address of the list, so the two must stay separate objects, and a copy of either would not be
// recognised as kContribuinteCnpj1.
const Codigos kContribuinteCnpj2 = {
    {"2", "CNPJ"}, {"1", "CPF"}, {"3", "NIT / PIS / PASEP"}, {"4", "CEI"}, {"6", "NB"},
    {"7", "Nº do Título"}, {"8", "DEBCAD"}, {"9", "REFERÊNCIA"},
};

// Serves the five sections of the PAGFOR page that have this column: ContaCorrente, DocTed,
// Titulos, Cheque and Dda.
const Codigos kTipoDocumentoPagfor = {
    {"01", "Nota Fiscal / Fatura"}, {"02", "Fatura"}, {"03", "Nota Fiscal"}, {"04", "Duplicata"}, {"05", "Outros"},
};
// Letter codes of two or three characters, unlike the numeric ones of PAGFOR in the same column.
const Codigos kTipoDocumentoSafra = {
    {"DUP", "Duplicata"}, {"NF", "Nota Fiscal"}, {"REC", "Recibo"}, {"NFF", "NFF"},
    {"BLQ", "Bloqueto"}, {"OUT", "Outros"}, {"NP", "Nota Promissória"},
};

const Codigos kIndicativoDebito = {
    {"01", "Débito em Conta Corrente"}, {"02", "Débito Empréstimo/Financiamento"}, {"03", "Débito Cartão de Crédito"},
};
// The same column as kIndicativoDebito with an unrelated meaning: "01" is an inclusion for Safra
// and an account debit for Sicoob and Sofisa. The value makes sense only together with its page.
const Codigos kIndicativoSafra = {
    {"01", "Inclusão"}, {"02", "Alteração"}, {"03", "Exclusão"}, {"04", "Autorização"}, {"05", "Bloqueio"}, {"06", "Desbloqueio"},
};

const Codigos kTipoChave = {{"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}};
// The common key types plus "05", for a Pix addressed by bank details instead of a key. Code that
// handles Banrisul's key types has one more case to cover than for the other Pix pages.
const Codigos kTipoChaveBanrisul = {
    {"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}, {"05", "Dados Bancários"},
};

// The code is not the instalment number: "1" and "2" are the two single payments, so instalment n
// has the code n + 2. "3" is the first instalment and "8" the sixth.
const Codigos kParcelaIpva = {
    {"1", "Parcela Única com Desconto"}, {"2", "Parcela Única sem Desconto"}, {"3", "Parcela Nº 1"},
    {"4", "Parcela Nº 2"}, {"5", "Parcela Nº 3"}, {"6", "Parcela Nº 4"}, {"7", "Parcela Nº 5"}, {"8", "Parcela Nº 6"},
};
// Itaú and Bradesco CNAB 240 also pay DPVAT through the IPVA page.
const Codigos kParcelaIpvaDpvat = {
    {"1", "Parcela Única com Desconto"}, {"2", "Parcela Única sem Desconto"}, {"3", "Parcela Nº 1"},
    {"4", "Parcela Nº 2"}, {"5", "Parcela Nº 3"}, {"6", "Parcela Nº 4"}, {"7", "Parcela Nº 5"}, {"8", "Parcela Nº 6"},
    {"0", "Pagamento de DPVAT"},
};

using Chave = std::tuple<Pagina, Secao, Coluna>;

// Which list a column takes on each page's sub-page. What is absent has no choice of codes there,
// or takes them from the bank's view.
const std::map<Chave, const Codigos*>& TabelaColunas()
{
    using enum Pagina;
    using enum Secao;
    using enum Coluna;
    // Built once, at the first call, and constant afterwards. The values are pointers to the lists
    // above rather than copies: a shared list stays one object, CodigosColuna can return it by
    // reference, and ContribuinteCnpj can recognise it by address.
    static const std::map<Chave, const Codigos*> tabela = [] {
        // A map keeps one row per key, so a page, section and column repeated in this block would
        // drop one of the two rows without any error. The loops after it assign through
        // operator[], where a later assignment replaces an earlier one.
        std::map<Chave, const Codigos*> t = {
            // FINALIDADE_DOC
            {{BradescoPagfor, DocTed, FinalidadeDoc}, &kFinalidadePagforDocTed},
            {{Hsbc, ContaCorrente, FinalidadeDoc}, &kFinalidadeHsbc},
            {{Brasil, ContaCorrente, FinalidadeDoc}, &kFinalidadeBrasilCC},
            {{Real, ContaCorrente, FinalidadeDoc}, &kFinalidadeRealCC},
            {{Santander, ContaCorrente, FinalidadeDoc}, &kFinalidadeSantander},
            {{Santander, Titulos, FinalidadeDoc}, &kFinalidadeSantander},
            {{Brasil, Titulos, FinalidadeDoc}, &kFinalidadeTributos},
            {{Brasil, Tributos, FinalidadeDoc}, &kFinalidadeTributos},
            {{Real, Titulos, FinalidadeDoc}, &kFinalidadeTributos},
            {{Real, Tributos, FinalidadeDoc}, &kFinalidadeTributos},
            {{Unibanco, Tributos, FinalidadeDoc}, &kFinalidadeTributos},
            {{Santander, Tributos, FinalidadeDoc}, &kFinalidadeTributos},
            {{Unibanco, ContaCorrente, FinalidadeDoc}, &kFinalidadeUnibancoCC},
            {{Itau, ContaCorrente, FinalidadeDoc}, &kFinalidadeItauCC},
            {{Itau, Pix, FinalidadeDoc}, &kFinalidadeItauCC},
            {{Itau, Titulos, FinalidadeDoc}, &kFinalidadeTitulos240},
            {{Bradesco240, Titulos, FinalidadeDoc}, &kFinalidadeTitulos240},
            {{Itau, Tributos, FinalidadeDoc}, &kFinalidadeTributos240},
            {{Bradesco240, Tributos, FinalidadeDoc}, &kFinalidadeTributos240},
            {{Bradesco240, ContaCorrente, FinalidadeDoc}, &kFinalidadeBradesco240CC},
            {{Bradesco240, Pix, FinalidadeDoc}, &kFinalidadeBradesco240CC},
            {{Sofisa, Pix, FinalidadeDoc}, &kFinalidadeBradesco240CC},
            // CODIGO_COMPENSACAO
            {{Hsbc, ContaCorrente, CodigoCompensacao}, &kCompensacaoDocTed},
            {{Brasil, ContaCorrente, CodigoCompensacao}, &kCompensacaoDocTed},
            {{Real, ContaCorrente, CodigoCompensacao}, &kCompensacaoDocTed},
            {{Sicoob, ContaCorrente, CodigoCompensacao}, &kCompensacaoDocTed},
            {{Sofisa, ContaCorrente, CodigoCompensacao}, &kCompensacaoDocTed},
            {{Banrisul, ContaCorrente, CodigoCompensacao}, &kCompensacaoBanrisul},
            {{Santander, ContaCorrente, CodigoCompensacao}, &kCompensacaoSantander},
            {{Unibanco, ContaCorrente, CodigoCompensacao}, &kCompensacaoUnibanco},
            {{Safra, ContaCorrente, CodigoCompensacao}, &kCompensacaoSafra},
            // TIPO_CONTA
            {{BradescoPagfor, ContaCorrente, TipoConta}, &kTipoContaSimples},
            {{BradescoPagfor, Dda, TipoConta}, &kTipoContaSimples},
            {{Hsbc, ContaCorrente, TipoConta}, &kTipoContaSimples},
            {{BradescoPagfor, DocTed, TipoConta}, &kTipoContaPagforDocTed},
            {{Itau, Pix, TipoConta}, &kTipoContaPix},
            {{Bradesco240, Pix, TipoConta}, &kTipoContaPix},
            {{Sofisa, Pix, TipoConta}, &kTipoContaPix},
            {{Banrisul, Pix, TipoConta}, &kTipoContaPix},
            {{Santander, ContaCorrente, TipoConta}, &kTipoContaSantander},
            // TIPO_DOCUMENTO
            {{BradescoPagfor, ContaCorrente, TipoDocumento}, &kTipoDocumentoPagfor},
            {{BradescoPagfor, DocTed, TipoDocumento}, &kTipoDocumentoPagfor},
            {{BradescoPagfor, Titulos, TipoDocumento}, &kTipoDocumentoPagfor},
            {{BradescoPagfor, Cheque, TipoDocumento}, &kTipoDocumentoPagfor},
            {{BradescoPagfor, Dda, TipoDocumento}, &kTipoDocumentoPagfor},
            {{Safra, ContaCorrente, TipoDocumento}, &kTipoDocumentoSafra},
            {{Safra, Titulos, TipoDocumento}, &kTipoDocumentoSafra},
            // INDICATIVO_FORMA_PAGAMENTO
            {{Sicoob, ContaCorrente, IndicativoFormaPagamento}, &kIndicativoDebito},
            {{Sofisa, ContaCorrente, IndicativoFormaPagamento}, &kIndicativoDebito},
            {{Safra, ContaCorrente, IndicativoFormaPagamento}, &kIndicativoSafra},
            {{Safra, Titulos, IndicativoFormaPagamento}, &kIndicativoSafra},
            // TIPO_CHAVE
            {{Itau, Pix, TipoChave}, &kTipoChave},
            {{Bradesco240, Pix, TipoChave}, &kTipoChave},
            {{Sofisa, Pix, TipoChave}, &kTipoChave},
            {{Banrisul, Pix, TipoChave}, &kTipoChaveBanrisul},
        };
        // TIPO_CONTRIBUINTE: two numberings of CNPJ and CPF.
        for (Pagina p : {Brasil, Real, Bradesco240})
            t[{p, Tributos, TipoContribuinte}] = &kContribuinteCnpj1;
        // In the Tributos section these six pages number CNPJ as "2". Pages in neither loop, such
        // as HSBC, Safra, Citibank and the PAGFOR page, get no list here, and ContribuinteCnpj
        // then has no answer for them.
        for (Pagina p : {Unibanco, Itau, Santander, Sicoob, Sofisa, Banrisul})
            t[{p, Tributos, TipoContribuinte}] = &kContribuinteCnpj2;
        // The IPVA section uses "1" for CNPJ on all of its pages, including Santander, Itaú and
        // Sofisa, whose Tributos section uses "2". The section must therefore go along with the
        // type: for Itaú, "1" is a CPF in Tributos and a CNPJ in Ipva.
        for (Pagina p : {Santander, Real, Itau, Bradesco240, Sofisa})
            t[{p, Ipva, TipoContribuinte}] = &kContribuinteCnpj1;
        // The IPVA instalments.
        for (Pagina p : {Santander, Real, Sofisa})
            t[{p, Ipva, NumeroParcelaNotificacao}] = &kParcelaIpva;
        // Only these two pages get the extra "0" row, so "0" has no text on the IPVA pages of
        // Santander, Real and Sofisa.
        for (Pagina p : {Itau, Bradesco240})
            t[{p, Ipva, NumeroParcelaNotificacao}] = &kParcelaIpvaDpvat;
        return t;
    }();
    return tabela;
}

} // namespace

// Turns a bank number into the page whose lists apply; the other lookups by bank go through it.
// The layout matters for 237 alone and is ignored for the rest.
Pagina PaginaDoBanco(int banco, const QString& leiautePagfor)
{
    switch (banco) {
    case 1: return Pagina::Brasil;
    case 33: return Pagina::Santander;
    case 41: return Pagina::Banrisul;
    // Only an exact match with kLeiauteCnab240 selects the CNAB 240 page. Any other text, an empty
    // one or one in different case included, falls back to PAGFOR.
    case 237: return leiautePagfor == QLatin1String(kLeiauteCnab240) ? Pagina::Bradesco240 : Pagina::BradescoPagfor;
    case 341: return Pagina::Itau;
    case 356: return Pagina::Real;
    case 399: return Pagina::Hsbc;
    case 409: return Pagina::Unibanco;
    case 422: return Pagina::Safra;
    case 637: return Pagina::Sofisa;
    case 745: return Pagina::Citibank;
    case 756: return Pagina::Sicoob;
    // An unknown bank is not an error: Nenhuma has no modality list and no row in TabelaColunas,
    // so the lookups that follow find empty lists.
    default: return Pagina::Nenhuma;
    }
}

// The way back from PaginaDoBanco, except that both Bradesco pages give 237 and the layout is
// lost. Going from Bradesco240 to 237 and back with an empty layout ends at BradescoPagfor, so a
// caller has to keep the layout beside the number.
int BancoDaPagina(Pagina pagina)
{
    switch (pagina) {
    case Pagina::Nenhuma: return 0;
    case Pagina::Brasil: return 1;
    case Pagina::Santander: return 33;
    case Pagina::Banrisul: return 41;
    case Pagina::BradescoPagfor:
    case Pagina::Bradesco240: return 237;
    case Pagina::Itau: return 341;
    case Pagina::Real: return 356;
    case Pagina::Hsbc: return 399;
    case Pagina::Unibanco: return 409;
    case Pagina::Safra: return 422;
    case Pagina::Sofisa: return 637;
    case Pagina::Citibank: return 745;
    case Pagina::Sicoob: return 756;
    }
    // Reached only by a value outside the cases above. The switch has no default, which lets a
    // compiler warn when a new page is added to the enumeration and forgotten here; LegendaPagina
    // and NomeColuna are written the same way.
    return 0;
}

// The two Bradesco pages share one caption, so the caption can be shown but not used to find the
// page again.
QString LegendaPagina(Pagina pagina)
{
    switch (pagina) {
    case Pagina::Nenhuma: return {};
    case Pagina::Brasil: return QStringLiteral("Banco do Brasil");
    case Pagina::Santander: return QStringLiteral("Santander");
    case Pagina::Banrisul: return QStringLiteral("Banrisul");
    case Pagina::BradescoPagfor:
    case Pagina::Bradesco240: return QStringLiteral("Bradesco");
    case Pagina::Itau: return QStringLiteral("Itaú");
    case Pagina::Real: return QStringLiteral("Banco Real");
    case Pagina::Hsbc: return QStringLiteral("HSBC");
    case Pagina::Unibanco: return QStringLiteral("Unibanco");
    case Pagina::Safra: return QStringLiteral("Safra");
    case Pagina::Sofisa: return QStringLiteral("Sofisa");
    case Pagina::Citibank: return QStringLiteral("CitiBank");
    case Pagina::Sicoob: return QStringLiteral("SICOOB");
    }
    return {};
}

// The thirteen pages that PaginaDoBanco can give for a known bank, without Nenhuma, in ascending
// order of bank number with PAGFOR before CNAB 240. A new page has to be added by hand; nothing
// ties this list to the enumeration. The static keeps the returned reference valid.
const std::vector<Pagina>& PaginasComModalidade()
{
    static const std::vector<Pagina> paginas = {
        Pagina::Brasil, Pagina::Santander, Pagina::Banrisul, Pagina::BradescoPagfor, Pagina::Bradesco240,
        Pagina::Itau, Pagina::Real, Pagina::Hsbc, Pagina::Unibanco, Pagina::Safra, Pagina::Sofisa,
        Pagina::Citibank, Pagina::Sicoob,
    };
    return paginas;
}

// These are the four pages with a bank that have no case in Modalidades. The two have to change
// together: a page given a fixed list there must leave this test, and a page without one must
// enter it.
bool ListaDaView(Pagina pagina)
{
    return pagina == Pagina::Banrisul || pagina == Pagina::Safra || pagina == Pagina::Sofisa || pagina == Pagina::Sicoob;
}

// The returned reference points at one of the constant lists and stays valid, so callers may hold
// it while they iterate.
const Codigos& Modalidades(int banco, const QString& leiautePagfor)
{
    switch (PaginaDoBanco(banco, leiautePagfor)) {
    case Pagina::Brasil: return kModalidadesBrasil;
    case Pagina::Santander: return kModalidadesSantander;
    case Pagina::BradescoPagfor: return kModalidadesPagfor;
    case Pagina::Bradesco240: return kModalidadesBradesco240;
    case Pagina::Itau: return kModalidadesItau;
    case Pagina::Real: return kModalidadesReal;
    case Pagina::Hsbc: return kModalidadesHsbc;
    case Pagina::Unibanco: return kModalidadesUnibanco;
    case Pagina::Citibank: return kModalidadesCitibank;
    // Pages whose list comes from the view and unknown banks end here alike. An empty result does
    // not tell them apart; ListaDaView does.
    default: return kVazio;
    }
}

// Gives the zero-based place of a code in the page's list. The layout changes the answer for
// Bradesco: "30" is at 7 under PAGFOR and at 12 under CNAB 240, so a position may not be kept
// across a change of layout.
std::optional<int> PosicaoModalidade(int banco, const QString& leiautePagfor, const QString& codigo)
{
    // HSBC's blank item has no code: an empty code is no modality of any list.
    if (codigo.isEmpty())
        return std::nullopt;
    const Codigos& lista = Modalidades(banco, leiautePagfor);
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].codigo == codigo)
            return int(i);
    // Also the result for every code of the pages that take their list from the view, as their
    // fixed list is empty. Having no position there does not mean that the code is invalid.
    return std::nullopt;
}

// The search by the text shown, matched whole and with case. There is no guard for blanks as in
// PosicaoModalidade: a single blank finds HSBC's last item at 8, whose code is empty, so a caller
// that goes on to read the code must expect an empty one. An empty description matches nothing,
// since no row has an empty text.
std::optional<int> PosicaoDescricao(int banco, const QString& leiautePagfor, const QString& descricao)
{
    const Codigos& lista = Modalidades(banco, leiautePagfor);
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].texto == descricao)
            return int(i);
    return std::nullopt;
}

// Returns a copy of the row, so the caller holds nothing that belongs to the list.
std::optional<Codigo> Modalidade(int banco, const QString& leiautePagfor, const QString& codigo)
{
    // The condition tests whether there is a position, not whether it is non-zero: the first item,
    // at 0, passes. The index is valid in the second call to Modalidades because the same bank and
    // layout select the same list.
    if (auto i = PosicaoModalidade(banco, leiautePagfor, codigo))
        return Modalidades(banco, leiautePagfor)[size_t(*i)];
    return std::nullopt;
}

// Gives the database name of a column, so that the tables and their users can work with the
// enumeration and spell the name in one place.
QString NomeColuna(Coluna coluna)
{
    switch (coluna) {
    case Coluna::FinalidadeDoc: return QStringLiteral("FINALIDADE_DOC");
    case Coluna::CodigoCompensacao: return QStringLiteral("CODIGO_COMPENSACAO");
    case Coluna::TipoConta: return QStringLiteral("TIPO_CONTA");
    case Coluna::TipoContribuinte: return QStringLiteral("TIPO_CONTRIBUINTE");
    case Coluna::TipoDocumento: return QStringLiteral("TIPO_DOCUMENTO");
    case Coluna::IndicativoFormaPagamento: return QStringLiteral("INDICATIVO_FORMA_PAGAMENTO");
    case Coluna::TipoChave: return QStringLiteral("TIPO_CHAVE");
    case Coluna::NumeroParcelaNotificacao: return QStringLiteral("NUMERO_PARCELA_NOTIFICACAO");
    }
    return {};
}

// Combines page, section and column into the key of TabelaColunas. The result is never null, and
// an empty list means that this place has no fixed choice of codes; Citibank, for one, has no row
// at all.
const Codigos& CodigosColuna(int banco, const QString& leiautePagfor, Secao secao, Coluna coluna)
{
    const auto& t = TabelaColunas();
    // Uses find because the map is constant and because a missing combination is an ordinary case,
    // not one to be inserted or to throw.
    auto it = t.find({PaginaDoBanco(banco, leiautePagfor), secao, coluna});
    return it == t.end() ? kVazio : *it->second;
}

// The text depends on every argument: for bank 237, "13" in FinalidadeDoc is "Outros" in
// ContaCorrente under CNAB 240 and "Pensão Alimentícia" in DocTed under PAGFOR. No value comes
// back both for a code that the list lacks and for a place without a list; a caller that must tell
// them apart asks CodigosColuna whether it is empty.
std::optional<QString> TextoCodigo(int banco, const QString& leiautePagfor, Secao secao, Coluna coluna,
                                   const QString& codigo)
{
    for (const Codigo& c : CodigosColuna(banco, leiautePagfor, secao, coluna))
        if (c.codigo == codigo)
            return c.texto;
    return std::nullopt;
}

// Three answers: true for CNPJ, false for CPF, and no value when the type is neither or the
// section has no list. A caller has to test for a value before reading it, or "no answer" would be
// taken for one of the two.
std::optional<bool> ContribuinteCnpj(int banco, const QString& leiautePagfor, Secao secao, const QString& tipo)
{
    const Codigos& lista = CodigosColuna(banco, leiautePagfor, secao, Coluna::TipoContribuinte);
    // Types such as "3" (NIT / PIS / PASEP) are in the lists but are neither CNPJ nor CPF, so they
    // leave here. After this line the type is "1" or "2", and the false below can only mean CPF.
    if (lista.empty() || (tipo != QLatin1String("1") && tipo != QLatin1String("2")))
        return std::nullopt;
    // Compares addresses, not contents: CodigosColuna returns the very object registered in the
    // table. For Itaú in Tributos the list is kContribuinteCnpj2, so "2" gives true and "1" false;
    // in Ipva it is kContribuinteCnpj1 and the answers are reversed. Any list other than
    // kContribuinteCnpj1 is read with CNPJ as "2", so a third numbering would need its own branch
    // here.
    return &lista == &kContribuinteCnpj1 ? tipo == QLatin1String("1") : tipo == QLatin1String("2");
}

} // namespace tulva::payables::modality
