// The Bradesco CNAB 400 return layout (header "02", details "1") and its importers: the bank's own
// and ten of institutions that return their files in it, each described by what it does
// differently (its line of the importer index, a few positions, its reason texts, the occurrences
// that settle a title, the credit date).
#include "collection_files/retorno/RetornoCnab400.h"

#include "platform/Currency.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tulva::cob::retorno {

namespace {

// Header: the file's credit date, which stands in for a detail's blank one. The credit dates are
// kept as text for the credit rule, which tells blanks from zeros, and read as dates beside it: a
// text that is neither a date nor zeros or blanks refuses the record.
const LeituraRegistro kCabecalho = {
    {"CREDITO_ARQUIVO",      380, 385, texto()},
    {"DATA_CREDITO_ARQUIVO", 380, 385, data("ddMMyy")},
};

// The detail's positions every member reads. Keys, codes and the record's number read text that
// is no number as 0; a date that is no date, or an amount with letters, refuses the record. The two
// date texts are also kept as they stand: the credit date's rule tells blanks from zeros.
const LeituraRegistro kDetalheComum = {
    {"NUMERO_CONTA",      31,  36,  numero(SeInvalido::Zero)},
    // The seu número the remittance wrote: the account key (10 digits), then the title key (15).
    {"SEU_NUMERO",        38,  62,  aparado()},
    {"CHAVE_CONTA",       38,  47,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",      48,  62,  numero(SeInvalido::Zero)},
    {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",    111, 116, data("ddMMyy")},
    {"TEXTO_OCORRENCIA",  111, 116, texto()},
    {"VALOR_PAGO",        254, 266, centavos()},
    {"TEXTO_CREDITO",     296, 301, texto()},
    {"DATA_CREDITO_REGISTRO", 296, 301, data("ddMMyy")},
    {"MOTIVOS",           319, 338, texto()},
    {"LINHA",             395, 400, numero(SeInvalido::Zero)}, // the record's own number
};

// The bank's own detail: the company's identification at the bank (its account inside it), the
// nosso número without its check digit, the collection charge and the further charges.
const LeituraRegistro kDetalhe = kDetalheComum.trocando({
    {"IDENTIFICACAO_EMPRESA_BANCO", 21,  37,  aparado()},
    {"NOSSO_NUMERO",                71,  81,  aparado()},
    {"VALOR_DESPESA",               176, 188, centavos()},
    {"OUTRAS_DESPESAS",             189, 201, centavos()}, // added to VALOR_DESPESA
});

// The occurrence and reason texts of the layout, as the bank publishes them.
const TabelaMotivos& MotivosBradesco()
{
    static const TabelaMotivos tabela = {
        {{2, "00"}, "Ocorrência aceita"},
        {{2, "17"}, "Data de vencimento anterior a data de emissão"},
        {{2, "21"}, "Espécie do Título inválido"},
        {{2, "24"}, "Data da emissão inválida"},
        {{2, "38"}, "Prazo para protesto inválido"},
        {{2, "39"}, "Pedido para protesto não permitido para título"},
        {{2, "43"}, "Prazo para baixa e devolução inválido"},
        {{2, "45"}, "Nome do Sacado inválido"},
        {{2, "46"}, "Tipo/num. de inscrição do Sacado inválidos"},
        {{2, "47"}, "Endereço do Sacado não informado"},
        {{2, "48"}, "CEP irregular"},
        {{2, "50"}, "CEP referente a Banco correspondente"},
        {{2, "53"}, "Nº de inscrição do Sacador/avalista inválidos  (CPF/CGC)"},
        {{2, "54"}, "Sacador/avalista não informado"},
        {{2, "67"}, "Débito automático agendado"},
        {{2, "68"}, "Débito não agendado - erro nos dados de remessa"},
        {{2, "69"}, "Débito não agendado - Sacado não consta no cadastro de autorizante"},
        {{2, "70"}, "Débito não agendado - Cedente não autorizado pelo Sacado"},
        {{2, "71"}, "Débito não agendado - Cedente não participa da modalidade de débito automático"},
        {{2, "72"}, "Débito não agendado - Código de moeda diferente de R$"},
        {{2, "73"}, "Débito não agendado -  Data de vencimento inválida"},
        {{2, "75"}, "Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
        {{2, "86"}, "Seu número do documento inválido"},
        {{3, "02"}, "Código do registro detalhe inválido"},
        {{3, "03"}, "Código da ocorrência inválida"},
        {{3, "04"}, "Código de ocorrência não permitida para a carteira"},
        {{3, "05"}, "Código de ocorrência não numérico"},
        {{3, "07"}, "Agência/conta/Digito - |Inválido"},
        {{3, "08"}, "Nosso número inválido"},
        {{3, "09"}, "Nosso número duplicado"},
        {{3, "10"}, "Carteira inválida"},
        {{3, "16"}, "Data de vencimento inválida"},
        {{3, "18"}, "Vencimento fora do prazo de operação"},
        {{3, "20"}, "Valor do Título inválido"},
        {{3, "21"}, "Espécie do Título inválida"},
        {{3, "22"}, "Espécie não permitida para a carteira"},
        {{3, "24"}, "Data de emissão inválida"},
        {{3, "38"}, "Prazo para protesto inválido"},
        {{3, "44"}, "Agência Cedente não prevista"},
        {{3, "50"}, "CEP irregular - Banco Correspondente"},
        {{3, "63"}, "Entrada para Título já cadastrado"},
        {{3, "68"}, "Débito não agendado - erro nos dados de remessa"},
        {{3, "69"}, "Débito não agendado - Sacado não consta no cadastro de autorizante"},
        {{3, "70"}, "Débito não agendado - Cedente não autorizado pelo Sacado"},
        {{3, "71"}, "Débito não agendado - Cedente não participa da modalidade de débito automático"},
        {{3, "72"}, "Débito não agendado - Código de moeda diferente de R$"},
        {{3, "73"}, "Débito não agendado - Data de vencimento inválida"},
        {{3, "74"}, "Débito não agendado - Conforme seu pedido, Título não registrado"},
        {{3, "75"}, "Débito não agendado - Tipo de número de inscrição do debitado inválido"},
        {{9, "10"}, "Baixa comandada pelo cliente"},
        {{10, "00"}, "Baixa Comandada"},
        {{10, "14"}, "Título Protestado"},
        {{10, "15"}, "Título excluído"},
        {{24, "48"}, "CEP inválido"},
        {{27, "04"}, "Código de ocorrência não permitido para a carteira"},
        {{27, "07"}, "Agência/Conta/dígito inválidos"},
        {{27, "08"}, "Nosso número inválido"},
        {{27, "10"}, "Carteira inválida"},
        {{27, "15"}, "Carteira/Agência/Conta/nosso número inválidos"},
        {{27, "40"}, "Título com ordem de protesto emitido"},
        {{27, "42"}, "Código para baixa/devolução via Telebradesco inválido"},
        {{27, "60"}, "Movimento para Título não cadastrado"},
        {{27, "77"}, "Transferência para desconto não permitido para a carteira"},
        {{27, "85"}, "Título com pagamento vinculado"},
        {{28, "03"}, "Tarifa de sustação"},
        {{28, "04"}, "Tarifa de protesto"},
        {{28, "08"}, "Custas de protesto"},
        {{30, "01"}, "Código do Banco inválido"},
        {{30, "04"}, "Código de ocorrência não permitido para a carteira"},
        {{30, "05"}, "Código da ocorrência não numérico"},
        {{30, "08"}, "Nosso número inválido"},
        {{30, "15"}, "Característica da cobrança imcopátivel"},
        {{30, "16"}, "Data de vencimento inválido"},
        {{30, "17"}, "Data de vencimento anterior a data de emissão"},
        {{30, "18"}, "Vencimento fora do prazo de operação"},
        {{30, "24"}, "Data de emissão Inválida"},
        {{30, "29"}, "Valor do desconto maior/igual ao valor do Título"},
        {{30, "30"}, "Desconto a conceder não confere"},
        {{30, "31"}, "Concessão de desconto já existente ( Desconto anterior )"},
        {{30, "33"}, "Valor do abatimento inválido"},
        {{30, "34"}, "Valor do abatimento maior/igual ao valor do Título"},
        {{30, "38"}, "Prazo para protesto inválido"},
        {{30, "39"}, "Pedido de protesto não permitido para o Título"},
        {{30, "40"}, "Título com ordem de protesto emitido"},
        {{30, "42"}, "Código para baixa/devolução inválido"},
        {{30, "60"}, "Movimento para Título não cadastrado"},
        {{30, "85"}, "Título com Pagamento Vinculado"},
        {{32, "01"}, "Código do Banco inválido"},
        {{32, "02"}, "Código do registro detalhe inválido"},
        {{32, "04"}, "Código de ocorrência não permitido para a carteira"},
        {{32, "05"}, "Código de ocorrência não numérico"},
        {{32, "07"}, "Agência/Conta/dígito inválidos"},
        {{32, "08"}, "Nosso número inválido"},
        {{32, "10"}, "Carteira inválida"},
        {{32, "15"}, "Características da cobrança incompatíveis"},
        {{32, "16"}, "Data de vencimento inválida"},
        {{32, "17"}, "Data de vencimento anterior a data de emissão"},
        {{32, "18"}, "Vencimento fora do prazo de operação"},
        {{32, "20"}, "Valor do título inválido"},
        {{32, "21"}, "Espécie do Título inválida"},
        {{32, "22"}, "Espécie não permitida para a carteira"},
        {{32, "24"}, "Data de emissão inválida"},
        {{32, "28"}, "Código de desconto via Telebradesco inválido"},
        {{32, "29"}, "Valor do desconto maior/igual ao valor do Título"},
        {{32, "30"}, "Desconto a conceder não confere"},
        {{32, "31"}, "Concessão de desconto - Já existe desconto anterior"},
        {{32, "33"}, "Valor do abatimento inválido"},
        {{32, "34"}, "Valor do abatimento maior/igual ao valor do Título"},
        {{32, "36"}, "Concessão abatimento - Já existe abatimento anterior"},
        {{32, "38"}, "Prazo para protesto inválido"},
        {{32, "39"}, "Pedido de protesto não permitido para o Título"},
        {{32, "40"}, "Título com ordem de protesto emitido"},
        {{32, "41"}, "Pedido cancelamento/sustação para Título sem instrução de protesto"},
        {{32, "42"}, "Código para baixa/devolução inválido"},
        {{32, "45"}, "Nome do Sacado não informado"},
        {{32, "46"}, "Tipo/número de inscrição do Sacado inválidos"},
        {{32, "47"}, "Endereço do Sacado não informado"},
        {{32, "48"}, "CEP Inválido"},
        {{32, "50"}, "CEP referente a um Banco correspondente"},
        {{32, "53"}, "Tipo de inscrição do sacador avalista inválidos"},
        {{32, "60"}, "Movimento para Título não cadastrado"},
        {{32, "85"}, "Título com pagamento vinculado"},
        {{32, "86"}, "Seu número inválido"},
        {{35, "81"}, "Tentativas esgotadas, baixado"},
        {{35, "82"}, "Tentativas esgotadas, pendente"},
    };
    return tabela;
}

// Finaxis names its own phone service in two texts.
TabelaMotivos MotivosFinaxis()
{
    TabelaMotivos tabela = MotivosBradesco();
    tabela[{27, "42"}] = QStringLiteral("Código para baixa/devolução via Telefinaxis inválido");
    tabela[{32, "28"}] = QStringLiteral("Código de desconto via TeleFinaxis inválido");
    return tabela;
}

// Factoring NA's own texts, under its occurrences 03 and 39.
TabelaMotivos MotivosFactoringNa()
{
    return {
        {{3, "01"}, "CEP Inválido"},
        {{3, "02"}, "Estado Inválido"},
        {{3, "03"}, "Título já Baixado"},
        {{3, "04"}, "Título já Liquidado"},
        {{3, "05"}, "CPF ou CNPJ Inválido"},
        {{3, "07"}, "Nosso Número Duplicado"},
        {{3, "08"}, "Valor de Abatimento Inválido"},
        {{3, "09"}, "Título em Cartório"},
        {{3, "10"}, "Registro Duplicado"},
        {{3, "11"}, "Título já Cadastrado"},
        {{3, "12"}, "Código de Ocorrência Inválido"},
        {{3, "13"}, "Valor Inválido"},
        {{3, "14"}, "Data de Vencimento Inválida"},
        {{3, "15"}, "Data de Emissão Inválida"},
        {{3, "16"}, "Dados do Sacado Inválidos"},
        {{3, "17"}, "Dados do Desconto Inválidos"},
        {{3, "18"}, "Prazo de Protesto Inválido"},
        {{3, "19"}, "Protesto Emitido"},
        {{3, "20"}, "Protesto não Permitido"},
        {{3, "21"}, "Dados do Sacador Avalista Inválidos"},
        {{3, "22"}, "Número Inválido"},
        {{3, "23"}, "Título não Cadastrado"},
        {{3, "24"}, "Banco Inválido"},
        {{3, "25"}, "Abatimento + Desconto Maior que o Valor do Título"},
        {{3, "26"}, "Título não Aceito para a Operação"},
        {{3, "28"}, "Sacado Proibido de Operar"},
        {{3, "32"}, "DANFE Inválido"},
        {{3, "33"}, "Homologação de Pré-Impresso não Realizada"},
        {{39, "01"}, "CEP Inválido"},
        {{39, "02"}, "Estado Inválido"},
        {{39, "03"}, "Título já Baixado"},
        {{39, "04"}, "Título já Liquidado"},
        {{39, "05"}, "CPF ou CNPJ Inválido"},
        {{39, "06"}, "Nosso Número Inválido"},
        {{39, "07"}, "Nosso Número Duplicado"},
        {{39, "08"}, "Valor de Abatimento Inválido"},
        {{39, "09"}, "Título em Cartório"},
        {{39, "10"}, "Registro Duplicado"},
        {{39, "11"}, "Título já Cadastrado"},
        {{39, "12"}, "Código da Instrução/Ocorrência Inválido"},
        {{39, "13"}, "Valor Inválido"},
        {{39, "14"}, "Data de Vencimento Inválida"},
        {{39, "15"}, "Data de Emissão Inválida"},
        {{39, "16"}, "Dados do Sacado Inválidos"},
        {{39, "17"}, "Dados do Desconto Inválidos"},
        {{39, "18"}, "Prazo de Protesto Inválido"},
        {{39, "19"}, "Protesto Emitido"},
        {{39, "20"}, "Protesto não Permitido"},
        {{39, "21"}, "Dados do Sacador Avalista Inválidos"},
        {{39, "22"}, "Número Inválido"},
        {{39, "23"}, "Título não Cadastrado"},
        {{39, "24"}, "Banco Inválido"},
        {{39, "25"}, "Abatimento + Desconto Maior que o Valor do Título"},
        {{39, "27"}, "Instrução não Permitida para a Conta"},
        {{39, "30"}, "Título já Vencido"},
        {{39, "31"}, "Prazo de Prorrogação Inválido"},
        {{39, "34"}, "Instrução não Autorizada pela Agência Bancária"},
    };
}

// Where a member takes the text of DATA_CREDITO from; in every rule the file header's credit
// date stands in for a blank text, and zeros are no date.
enum class Credito {
    Referencia,   // pledged collection: the occurrence date (111-116); else the credit date (296-301)
    Ocorrencia,   // the occurrence date, pledged collection or not
    SemZeros,     // as Referencia, and the occurrence date where the credit date is all zeros
};

// What a member does differently from the bank's own importer.
struct Diferencas {
    const char* exportacao;          // its line of the importer index
    std::vector<int> liquidam = {};  // the occurrences that settle a title; none: the bank's instructions
    bool operacao = true;            // DATA_OPERACAO copies DATA_MOVIMENTO
    Credito credito = Credito::Referencia;
    LeituraRegistro cabecalho = kCabecalho;
    LeituraRegistro detalhe = kDetalhe;
    TabelaMotivos motivos = MotivosBradesco();
};

QString TextoCredito(Credito regra, const ItemLido& i)
{
    const QString ocorrencia = i.texto(QStringLiteral("TEXTO_OCORRENCIA"));
    const QString credito = i.texto(QStringLiteral("TEXTO_CREDITO"));
    switch (regra) {
    case Credito::Ocorrencia:
        return ocorrencia;
    case Credito::SemZeros:
        if (i.cobrancaCaucionada != 1 && credito.trimmed() == u"000000") return ocorrencia;
        [[fallthrough]];
    case Credito::Referencia:
        break;
    }
    return i.cobrancaCaucionada == 1 ? ocorrencia : credito;
}

MembroCnab400 Membro(const Diferencas& d)
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(QString::fromLatin1(d.exportacao));
    if (!m.linha) throw std::logic_error(std::string("Importador fora do índice: ") + d.exportacao);
    m.leituraCabecalho = d.cabecalho;
    m.leituraDetalhe = d.detalhe;
    m.motivos = d.motivos;
    m.ajusta = [operacao = d.operacao, credito = d.credito](ImportacaoRetorno&, ItemLido& i) {
        ItemRetorno& item = i.item;
        if (operacao) item["DATA_OPERACAO"] = item.valor("DATA_MOVIMENTO");
        if (!i.valor(QStringLiteral("OUTRAS_DESPESAS")).isNull())
            SomaValores(i, QStringLiteral("VALOR_DESPESA"), {QStringLiteral("VALOR_DESPESA"), QStringLiteral("OUTRAS_DESPESAS")});
        QString texto = TextoCredito(credito, i).trimmed();
        if (texto.isEmpty()) texto = i.texto(QStringLiteral("CREDITO_ARQUIVO")).trimmed();
        item["DATA_CREDITO"] = DataRetorno(texto);
    };
    if (!d.liquidam.empty())
        m.liquida = LiquidaNasOcorrencias(d.liquidam);
    return m;
}

} // namespace

void importa_retorno_cobranca_bradesco(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({.exportacao = "ex_importa_retorno_cobranca_bradesco"});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_cobranca_athena(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro =
        Membro({.exportacao = "ex_importa_retorno_cobranca_athena", .liquidam = {6, 15, 17}});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

// The nosso número with its check digit, stored and looked up so.
void importa_retorno_cobranca_bocombbm(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({.exportacao = "ex_importa_retorno_cobranca_bocombbm",
                                                .detalhe = kDetalhe.trocando({{"NOSSO_NUMERO", 71, 82, aparado()}})});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_cobranca_qi_quata(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({.exportacao = "ex_importa_retorno_cobranca_qi_quata"});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_cobranca_uy3(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({.exportacao = "ex_importa_retorno_cobranca_uy3"});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_cobranca_finaxis(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro =
        Membro({.exportacao = "ex_importa_retorno_cobranca_finaxis", .motivos = MotivosFinaxis()});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_cobranca_sulinvest(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro(
        {.exportacao = "ex_importa_retorno_cobranca_sulinvest", .liquidam = {6, 15, 17, 90, 92}, .operacao = false});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_cobranca_vale_cred(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro(
        {.exportacao = "ex_importa_retorno_cobranca_vale_cred", .liquidam = {6, 15, 17}, .operacao = false});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

void importa_retorno_RedFactoring(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({.exportacao = "ex_importa_retorno_RedFactoring",
                                                .liquidam = {6, 15, 17},
                                                .operacao = false,
                                                .credito = Credito::Ocorrencia});
    ImportaRetorno(f, ImportadorCnab400(membro));
}

// Its header's credit date at 126-131; its details name the company at 18-28 and the nosso número
// at 127-141, and give no charges.
void importa_retorno_cobranca_sifra_opiniao(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({
        .exportacao = "ex_importa_retorno_cobranca_sifra_opiniao",
        .operacao = false,
        .credito = Credito::Ocorrencia,
        .cabecalho = {{"CREDITO_ARQUIVO", 126, 131, texto()}, {"DATA_CREDITO_ARQUIVO", 126, 131, data("ddMMyy")}},
        .detalhe = kDetalheComum.trocando({
            {"IDENTIFICACAO_EMPRESA_BANCO", 18,  28,  aparado()},
            {"NOSSO_NUMERO",                127, 141, aparado()},
        }),
    });
    ImportaRetorno(f, ImportadorCnab400(membro));
}

// Its header's credit date at 296-301; its details give the nosso número at 63-79, no company
// identification (the account is found by its key and number) and the collection charge alone.
void importa_retorno_cobranca_factoring_na(ImportacaoRetorno& f)
{
    static const MembroCnab400 membro = Membro({
        .exportacao = "ex_importa_retorno_cobranca_factoring_na",
        .liquidam = {5, 36, 37, 53},
        .operacao = false,
        .credito = Credito::SemZeros,
        .cabecalho = {{"CREDITO_ARQUIVO", 296, 301, texto()}, {"DATA_CREDITO_ARQUIVO", 296, 301, data("ddMMyy")}},
        .detalhe = kDetalheComum.trocando({
            {"NOSSO_NUMERO",  63,  79,  aparado()},
            {"VALOR_DESPESA", 176, 188, centavos()},
        }),
        .motivos = MotivosFactoringNa(),
    });
    ImportaRetorno(f, ImportadorCnab400(membro));
}

} // namespace tulva::cob::retorno
