// Citibank (745) and BIC (320) return importers: CNAB 400 details in records "1", "7" and "8",
// the company's code at the bank kept, pledged collection credited on the occurrence's date.
// Citibank takes the record's title key as it stands and explains up to ten reason codes by the
// occurrence; BIC looks its title up and explains one code.
#include "collection_files/retorno/RetornoCnab400.h"

#include <algorithm>

namespace tulva::cob::retorno {

namespace {

// Citibank's reasons: the codes of occurrences 6, 10, 15 and 17, and those of every other
// occurrence (under kTodaOcorrencia).
const TabelaMotivos kMotivosCitibank = {
    {{6, "01"}, "Por saldo"},
    {{6, "02"}, "Por conta"},
    {{6, "03"}, "No próprio Banco"},
    {{6, "04"}, "Compensação Eletrônica (CEL)"},
    {{6, "05"}, "Compensação Convencional"},
    {{6, "07"}, "Após feriado local"},
    {{10, "09"}, "Comandada pelo Banco"},
    {{10, "10"}, "Comandada Cliente/CNAB"},
    {{10, "11"}, "Comandada Cliente On-line"},
    {{10, "12"}, "Decurso de Prazo Cliente"},
    {{10, "13"}, "Decurso de Prazo Banco"},
    {{10, "14"}, "Protestado"},
    {{15, "08"}, "Em cartório"},
    {{17, "01"}, "Por saldo"},
    {{17, "02"}, "Por conta"},
    {{17, "03"}, "No próprio Banco"},
    {{17, "04"}, "Compensação Eletrônica (CEL)"},
    {{kTodaOcorrencia, "09"}, "Nosso Número duplicado"},
    {{kTodaOcorrencia, "11"}, "Forma de cadastro do título inválida"},
    {{kTodaOcorrencia, "15"}, "Caracter stica da cobrança incompleta"},
    {{kTodaOcorrencia, "16"}, "Id. registro de dados diferente de 1 (pos.1)"},
    {{kTodaOcorrencia, "18"}, "Vencimento fora do prazo de operação"},
    {{kTodaOcorrencia, "19"}, "Rejeitado por processo de crédito"},
    {{kTodaOcorrencia, "22"}, "Número bancário inválido (pos.63)"},
    {{kTodaOcorrencia, "23"}, "Nosso Número já validado anteriormente"},
    {{kTodaOcorrencia, "24"}, "Código de carteira inválido (pos. 108)"},
    {{kTodaOcorrencia, "25"}, "Id. Ocorrência inválido (pos.109)"},
    {{kTodaOcorrencia, "26"}, "Seu número inválido (pos. 111)"},
    {{kTodaOcorrencia, "27"}, "Data de vencimento inválida (pos. 121)"},
    {{kTodaOcorrencia, "28"}, "Valor do t tulo inválido (pos.127)"},
    {{kTodaOcorrencia, "29"}, "Banco cobrador inválido (pos.140)"},
    {{kTodaOcorrencia, "30"}, "Desconto a conceder não confere"},
    {{kTodaOcorrencia, "31"}, "Tipo de emissão inválida (pos.148)"},
    {{kTodaOcorrencia, "32"}, "Código de aceite diferente de N (pos. 150)"},
    {{kTodaOcorrencia, "33"}, "Data de emissão inválida (pos.151)"},
    {{kTodaOcorrencia, "34"}, "Cod. Instrução inválido (pos.157)"},
    {{kTodaOcorrencia, "38"}, "Prazo para protesto inválido (t tulo à vencer)"},
    {{kTodaOcorrencia, "39"}, "Pedido de protesto não permitido para o t tulo"},
    {{kTodaOcorrencia, "41"}, "Tipo ou n.º inscrição sacado inválida (pos.219)"},
    {{kTodaOcorrencia, "43"}, "Falta nome do sacado (pos.235)"},
    {{kTodaOcorrencia, "44"}, "Falta endereço do sacado (pos.275)"},
    {{kTodaOcorrencia, "46"}, "Cep inválido ou praça não coberta (pos.330)"},
    {{kTodaOcorrencia, "47"}, "Falta Cidade do sacado (pos.335)"},
    {{kTodaOcorrencia, "48"}, "Falta Sigla da UF do sacado ( os.350)"},
    {{kTodaOcorrencia, "49"}, "Sigla UF incompatível com o CEP"},
    {{kTodaOcorrencia, "50"}, "Número de seq. de dados inválida (pos.395)"},
    {{kTodaOcorrencia, "52"}, "Id.de trailler diferente de 9"},
};

// BIC's reasons, whatever the occurrence.
const TabelaMotivos kMotivosBic = {
    {{kTodaOcorrencia, "08"}, "Vencimento não validado"},
    {{kTodaOcorrencia, "12"}, "Ocorrência não cadastrada"},
    {{kTodaOcorrencia, "13"}, "CEP, Endereço ou praça inválido ou não atendido"},
    {{kTodaOcorrencia, "14"}, "Agência cobradora não permitida"},
    {{kTodaOcorrencia, "15"}, "Título duplicado"},
    {{kTodaOcorrencia, "16"}, "Sacado com nome, CNPJ/CPF inválidos"},
    {{kTodaOcorrencia, "17"}, "Erro dígito nosso número"},
    {{kTodaOcorrencia, "18"}, "Título vencido"},
    {{kTodaOcorrencia, "19"}, "CEP não cobrado Banco Correspondente"},
    {{kTodaOcorrencia, "99"}, "Título rejeitado pelo banco"},
};

// The detail but the company's code.
const LeituraRegistro kDetalhe = DetalhePadrao400().trocando({
    {"NOSSO_NUMERO",     65,  76,  aparado()},
    {"DESPESA_COBRANCA", 176, 188, centavos()},
    {"DESPESA_OUTRAS",   189, 201, centavos()},
    {"DATA_CREDITO",     296, 301, data("ddMMyy")},
    {"MOTIVOS",          302, 321, texto()},
});

// Citibank's reasons: the table of the record's occurrence when it has one, else the table of
// every other occurrence; cut and joined as TextoMotivos does.
QString MotivosCitibank(const ItemLido& i, const TabelaMotivos& tabela)
{
    const int ocorrencia = int(i.numero(QStringLiteral("CODIGO_OCORRENCIA")));
    const auto propria = tabela.lower_bound({ocorrencia, QString()});
    const bool temTabela = ocorrencia != kTodaOcorrencia && propria != tabela.end() && propria->first.first == ocorrencia;
    const QString texto = TextoMotivos(i.texto(QStringLiteral("MOTIVOS")), temTabela ? ocorrencia : kTodaOcorrencia, tabela);
    return texto.isNull() ? QStringLiteral("") : texto;
}

// Citibank's company code (twenty digits, kept as digits), the charges of both fields, and pledged collection credited on the
// occurrence's date.
void Ajusta(ImportacaoRetorno&, ItemLido& i)
{
    if (const QVariant codigo = i.valor(QStringLiteral("CODIGO_EMPRESA_DIGITOS")); !codigo.isNull())
        i.item["CODIGO_EMPRESA_BANCO"] = DigitosDoNumero(codigo.toString());
    SomaValores(i, QStringLiteral("VALOR_DESPESA"), {QStringLiteral("DESPESA_COBRANCA"), QStringLiteral("DESPESA_OUTRAS")});
    if (i.cobrancaCaucionada == 1) CreditoCobrancaCaucionada(i.item, QString());
}

MembroCnab400 Citibank()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_citibank");
    m.outrosDetalhes = {{{1, "7"}}, {{1, "8"}}}; // details read as "1" is
    m.leituraDetalhe = kDetalhe.trocando({{"CODIGO_EMPRESA_DIGITOS", 18, 37, aparado()}});
    m.motivos = kMotivosCitibank;
    m.textoMotivos = MotivosCitibank;
    m.ajusta = Ajusta;
    return m;
}

// BIC: the company's code shorter, and its text the identification; the nosso número, the
// credit date and one reason code elsewhere; the title settled by a fixed set of occurrences.
MembroCnab400 Bic()
{
    MembroCnab400 m = Citibank();
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_bic");
    m.leituraDetalhe = kDetalhe.trocando({
        {"CODIGO_EMPRESA_BANCO",        18,  27,  numero(SeInvalido::Zero)},
        {"IDENTIFICACAO_EMPRESA_BANCO", 18,  27,  aparado()},
        {"NOSSO_NUMERO",                127, 134, aparado()},
        {"MOTIVOS",                     135, 136, texto()},
        {"DATA_CREDITO",                293, 298, data("ddMMyy")},
    });
    m.motivos = kMotivosBic;
    m.textoMotivos = MotivoUnico();
    // The occurrences that settle the title, whatever the bank's instructions say.
    m.liquida = LiquidaNasOcorrencias({6, 7, 8, 15});
    return m;
}

} // namespace

void importa_retorno_cobranca_citibank(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = [] {
        ImportadorRetorno i = ImportadorCnab400(Citibank());
        // Citibank's records carry the title's key, taken as it stands: a title is never sought by
        // the nosso número, and a key that names none is reported with the key the file gave.
        i.tituloPelaChave = true;
        return i;
    }();
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_bic(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Bic());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno
