// Safra (422) return importers, the first version and version 1: the standard CNAB 400 placement
// of the company's fields, a short nosso número and one three-digit reason code a record.
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

// The reasons, whatever the occurrence; many are fragments of the bank's sentences, kept as the
// bank wrote them. "000" is no reason.
const TabelaMotivos kMotivos = {
    {{kTodaOcorrencia, "001"}, "MOEDA INVÁLIDA"},
    {{kTodaOcorrencia, "002"}, "MOEDA INVÁLIDA PARA CARTEIRA"},
    {{kTodaOcorrencia, "003"}, "CARTEIRA 3 INVÁLIDA PARA TIPO DE MOEDA"},
    {{kTodaOcorrencia, "004"}, "TIPO DE IOF. INVÁLIDO PARA COBRANÇA DE SEGUROS"},
    {{kTodaOcorrencia, "005"}, "TIPO DE IOF. INVÁLIDO PARA VALOR DE IOF (SEGUROS)"},
    {{kTodaOcorrencia, "006"}, "VALOR DE IOF INVÁLIDO (SEGUROS)"},
    {{kTodaOcorrencia, "007"}, "CEP NÃO CORRESPONDE UF"},
    {{kTodaOcorrencia, "008"}, "VALOR JUROS MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {{kTodaOcorrencia, "009"}, "USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANCA EXPRESS"},
    {{kTodaOcorrencia, "010"}, "SEU NUMERO - NÃO NUMÉRICO PARA CHEQUE"},
    {{kTodaOcorrencia, "011"}, "NÚMERO FORA DA FAIXA"},
    {{kTodaOcorrencia, "012"}, "DE CIDADE INEXISTENTE"},
    {{kTodaOcorrencia, "013"}, "FORA DE FAIXA DA CIDADE"},
    {{kTodaOcorrencia, "014"}, "INVALIDO PARA CEP DA CIDADE"},
    {{kTodaOcorrencia, "015"}, "ZERADO"},
    {{kTodaOcorrencia, "016"}, "NÃO CONSTA NA TABELA SAFRA"},
    {{kTodaOcorrencia, "017"}, "NÃO CONSTA TABELA BCO. CORRESPONDENTE"},
    {{kTodaOcorrencia, "018"}, "DO CHEQUE NÃO NÚMERICO"},
    {{kTodaOcorrencia, "019"}, "IMPRATICÁVEL"},
    {{kTodaOcorrencia, "020"}, "INSTRUÇÃO DE COBRANÇA INVALIDA"},
    {{kTodaOcorrencia, "021"}, "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {{kTodaOcorrencia, "022"}, "INSTR. ( 10 ) E TERCEIRA INSTR. INVALIDA"},
    {{kTodaOcorrencia, "023"}, "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {{kTodaOcorrencia, "024"}, "VERIFICADOR  C1 INVÁLIDO"},
    {{kTodaOcorrencia, "025"}, "VERIFICADOR  C2 INVÁLIDO"},
    {{kTodaOcorrencia, "026"}, "DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO"},
    {{kTodaOcorrencia, "027"}, "INVÁLIDA PARA O CLIENTE"},
    {{kTodaOcorrencia, "028"}, "NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {{kTodaOcorrencia, "029"}, "NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {{kTodaOcorrencia, "030"}, "DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {{kTodaOcorrencia, "031"}, "NÚMERO EM BRANCO"},
    {{kTodaOcorrencia, "032"}, "DA CARTEIRA INVÁLIDO"},
    {{kTodaOcorrencia, "033"}, "VERIFICADOR C3 INVÁLIDO"},
    {{kTodaOcorrencia, "034"}, "DO TÍTULO INVÁLIDO"},
    {{kTodaOcorrencia, "035"}, "DE MOVIMENTO INVÁLIDA"},
    {{kTodaOcorrencia, "036"}, "DE EMISSÃO INVÁLIDA"},
    {{kTodaOcorrencia, "037"}, "DE VENCIMENTO INVÁLIDA"},
    {{kTodaOcorrencia, "038"}, "INVÁLIDA"},
    {{kTodaOcorrencia, "039"}, "INVÁLIDA PARA O CLIENTE"},
    {{kTodaOcorrencia, "040"}, "NÃO CADASTRADA NO BANCO"},
    {{kTodaOcorrencia, "041"}, "DE ACEITE INVÁLIDO"},
    {{kTodaOcorrencia, "042"}, "DE TÍTULO INVÁLIDO"},
    {{kTodaOcorrencia, "043"}, "DE COBRANÇA INVÁLIDA"},
    {{kTodaOcorrencia, "044"}, "DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {{kTodaOcorrencia, "045"}, "DATA  DE OPERAÇÃO INVALIDA"},
    {{kTodaOcorrencia, "046"}, "DE JUROS NÃO NUMÉRICO OU ZERADO"},
    {{kTodaOcorrencia, "047"}, "LIMITE PARA DESCONTO INVÁLIDA"},
    {{kTodaOcorrencia, "048"}, "DO DESCONTO INVÁLIDO"},
    {{kTodaOcorrencia, "049"}, "IOF. NÃO NUMÉRICO OU ZERADO (SEGUROS)"},
    {{kTodaOcorrencia, "050"}, "COM VALOR PARA OPERAÇÃO \"01\"  (Entrada de Título)"},
    {{kTodaOcorrencia, "051"}, "DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {{kTodaOcorrencia, "052"}, "DE INSCRIÇÃO / NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {{kTodaOcorrencia, "053"}, "DE INSCRIÇÃO DO SACADO NÃO NUMÉRICO OU DÍGITO ERRADO"},
    {{kTodaOcorrencia, "054"}, "DO SACADO EM BRANCO"},
    {{kTodaOcorrencia, "055"}, "DO SACADO EM BRANCO"},
    {{kTodaOcorrencia, "056"}, "NAO RECADASTRADO"},
    {{kTodaOcorrencia, "057"}, "BLOQUEADO"},
    {{kTodaOcorrencia, "058"}, "DE CARTÓRIO INVÁLIDO"},
    {{kTodaOcorrencia, "059"}, "DO SACADO INVÁLIDO"},
    {{kTodaOcorrencia, "060"}, "ENDEREÇO DIVERGEM DO CORREIO"},
    {{kTodaOcorrencia, "061"}, "INSTRUÇÃO AGENDADA PARA AGÊNCIA"},
    {{kTodaOcorrencia, "062"}, "INVÁLIDA PARA A CARTEIRA"},
    {{kTodaOcorrencia, "063"}, "NÃO PREVISTO"},
    {{kTodaOcorrencia, "064"}, "INEXISTENTE  (TFC)"},
    {{kTodaOcorrencia, "065"}, "JÁ EXISTENTE PARA O TÍTULO"},
    {{kTodaOcorrencia, "066"}, "JÁ EXISTE       (TFC)"},
    {{kTodaOcorrencia, "067"}, "DE VENCIMENTO INVÁLIDA PARA PROTESTO"},
    {{kTodaOcorrencia, "068"}, "DO SACADO NÃO CONSTA NA TABELA"},
    {{kTodaOcorrencia, "069"}, "NÃO ATENDIDA PELO SERVIÇO CARTÓRIO"},
    {{kTodaOcorrencia, "070"}, "INVÁLIDA"},
    {{kTodaOcorrencia, "071"}, "NÃO CADASTRADO"},
    {{kTodaOcorrencia, "072"}, "JÁ EXISTE      (COB)"},
    {{kTodaOcorrencia, "073"}, "OPERAÇÃO NÃO NUMÉRICA OU ZERADA  (VENDOR)"},
    {{kTodaOcorrencia, "074"}, "FORA DE SEQÜÊNCIA"},
    {{kTodaOcorrencia, "075"}, "DE OPERAÇÃO ZERADA   (VENDOR)"},
    {{kTodaOcorrencia, "076"}, "NÃO NUMÉRICA OU INVÁLIDA  (VENDOR)"},
    {{kTodaOcorrencia, "077"}, "NEGOCIADA NÃO NUMÉRICA OU ZERADA  (VENDOR)"},
    {{kTodaOcorrencia, "078"}, "INEXISTENTE    (COB)"},
    {{kTodaOcorrencia, "079"}, "NÃO CONCLUIDA"},
    {{kTodaOcorrencia, "080"}, "JÁ CADASTRADO"},
    {{kTodaOcorrencia, "081"}, "NÃO DESCONTADO"},
    {{kTodaOcorrencia, "082"}, "NÃO PREVISTO"},
    {{kTodaOcorrencia, "083"}, "ALTERAÇÃO DE VENCIMENTO INVÁLIDA"},
    {{kTodaOcorrencia, "084"}, "IGUAL AO CADASTRO DE EXISTÊNCIA DO COB"},
    {{kTodaOcorrencia, "085"}, "OPERAÇÃO COM PCB INVÁLIDO  ( OPERAÇÃO INVÁLIDA P/ CARTEIRA )"},
    {{kTodaOcorrencia, "086"}, "MAIOR QUE VALOR DO TÍTULO"},
    {{kTodaOcorrencia, "087"}, "DE CARTÓRIO INVÁLIDA"},
    {{kTodaOcorrencia, "088"}, "NÃO PREVISTO"},
    {{kTodaOcorrencia, "089"}, "DE DATA DE PROTESTO INVÁLIDA"},
    {{kTodaOcorrencia, "090"}, "DE VENDOR INVALIDO"},
    {{kTodaOcorrencia, "091"}, "CTO INVALIDA"},
    {{kTodaOcorrencia, "092"}, "DE OPERAÇÃO CTO INVÁLIDA"},
    {{kTodaOcorrencia, "093"}, "DE TÍTULO DE OUTRA AGÊNCIA"},
    {{kTodaOcorrencia, "094"}, "TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {{kTodaOcorrencia, "095"}, "TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {{kTodaOcorrencia, "096"}, "DO TÍTULO INVÁLIDO"},
    {{kTodaOcorrencia, "097"}, "INVÁLIDA PARA BANCO CORRESPONDENTE"},
    {{kTodaOcorrencia, "098"}, "DO TFC DIVERGEM DA PCB DO COB"},
    {{kTodaOcorrencia, "099"}, "DE TERCEIRA  MOEDA INVÁLIDA"},
};

const LeituraRegistro kDetalhe = DetalhePadrao400().trocando({
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  31,  aparado()},
    {"NOSSO_NUMERO",                63,  70,  aparado()},
    {"MOTIVOS",                     105, 107, texto()},
    {"DESPESA_COBRANCA",            176, 188, centavos()},
    {"DESPESA_OUTRAS",              189, 201, centavos()},
    {"DATA_CREDITO",                296, 301, data("ddMMyy")},
});

MembroCnab400 Safra()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_safra");
    m.leituraDetalhe = kDetalhe;
    m.motivos = kMotivos;
    m.textoMotivos = MotivoUnico();
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        SomaValores(i, QStringLiteral("VALOR_DESPESA"), {QStringLiteral("DESPESA_COBRANCA"), QStringLiteral("DESPESA_OUTRAS")});
    };
    return m;
}

// Version 1: the occurrence's date is also the operation's.
MembroCnab400 SafraV1()
{
    MembroCnab400 m = Safra();
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_safrav1");
    m.leituraDetalhe = kDetalhe.trocando({{"DATA_OPERACAO", 111, 116, data("ddMMyy")}});
    return m;
}

} // namespace

void importa_retorno_cobranca_safra(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Safra());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_safrav1(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(SafraV1());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno
