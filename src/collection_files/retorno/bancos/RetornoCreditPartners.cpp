// Credit Partners' CNAB 400 return importer: the factoring firm's layout, whose records name the
// title by the firm's own identifier (189-197) before the nosso número (63-79). The file names
// no bank: its name is checked against bank 237's registry, while its titles are bank 341's, so
// that a Credit Partners return is opened under bank 341. The firm's records carry no account:
// every record is the return's own account's.
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

// The reason texts, transcribed from the firm's table.
// Occurrences 3, 39, 42, 75 and 5.
const TabelaMotivos kMotivosCreditPartners = {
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
    {{3, "36"}, "Dados Fiscais Inválidos"},
    {{3, "37"}, "Endereço do Sacado Inválido"},
    {{3, "38"}, "Sacado com Restrições Financeiras"},
    {{3, "39"}, "Sacado com Alta Concentração"},
    {{3, "40"}, "Sacado já Definido como Cliente"},
    {{3, "41"}, "Título com Nota Fiscal Cancelada"},
    {{3, "42"}, "Divergências na Nota Fiscal"},
    {{3, "43"}, "Sacado não Paga Factoring"},
    {{3, "46"}, "Responsável pela Impressão não suportado para a conta"},
    {{3, "50"}, "Data de Vencimento fora do Prazo Sugerido"},
    {{3, "51"}, "Sacado do mesmo Grupo Econômico"},
    {{3, "52"}, "Espécie de Título não suportado para a conta"},
    {{3, "55"}, "Sacado não pertence ao mesmo Grupo Econômico"},
    {{3, "60"}, "DACTE Inválido"},
    {{3, "61"}, "CEP sem Suporte para Protesto"},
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
    {{39, "44"}, "Prorrogação para Mesma Data ou Anterior"},
    {{39, "45"}, "Já existe esta Instrução em andamento"},
    {{42, "56"}, "Título Indevido"},
    {{42, "57"}, "Título Aceito"},
    {{42, "58"}, "Divergências na Mercadoria"},
    {{42, "59"}, "Problemas na Entrega do Boleto"},
    {{75, "53"}, "Título Recomprado"},
    {{75, "54"}, "Título Faturizado"},
    {{5, "62"}, "Baixa por ter sido Recomprado"},
};

const LeituraRegistro kDetalhe = {
    {"CODIGO_EMPRESA_BANCO", 24,  29,  numero(SeInvalido::Zero)},
    {"SEU_NUMERO",           38,  62,  aparado()},
    {"NOSSO_NUMERO",         63,  79,  aparado()},
    {"CODIGO_OCORRENCIA",    109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",       111, 116, data("ddMMyy")},
    {"NUMERO_TITULO",        117, 126, aparado()},
    // The title's data replace the due date.
    {"DATA_VENCIMENTO",      147, 152, data("ddMMyy")},
    {"IDENTIFICADOR",        189, 197, aparado()},
    {"VALOR_DESCONTO",       241, 253, centavos()},
    {"VALOR_PAGO",           254, 266, centavos()},
    {"DATA_CREDITO",         296, 301, data("ddMMyy")},
    {"MOTIVOS",              378, 385, texto()},
    {"LINHA",                395, 400, numero(SeInvalido::Zero)},
};

// The firm's identifier of each record, stored and looked up for the whole file at once: a title
// found by it is the record's key (the nosso número is searched only for the others). The
// account is the return's.
void Chaves(ImportacaoRetorno& f, std::vector<ItemLido>& itens)
{
    std::vector<double> identificadores;
    identificadores.reserve(itens.size());
    for (ItemLido& i : itens) {
        bool numero = false;
        const double id = i.texto(QStringLiteral("IDENTIFICADOR")).toDouble(&numero);
        i.item["IDENTIFICADOR_TITULO_BANCO"] = numero ? QVariant(id) : QVariant();
        identificadores.push_back(numero ? id : 0);
    }
    const std::vector<double> titulos = f.LocalizaTitulosFactoring(341, identificadores);
    for (size_t k = 0; k < itens.size(); ++k) {
        if (titulos[k] > 0) itens[k].define(QStringLiteral("CHAVE_TITULO"), titulos[k]);
        itens[k].define(QStringLiteral("CHAVE_CONTA"), f.retorno().sequencialContaCorrente);
    }
}

const ImportadorRetorno& CreditPartners()
{
    static const ImportadorRetorno i = [] {
        MembroCnab400 m;
        m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_creditpartners");
        m.bancoDe = m.bancoAte = 0; // the header names the firm ("999"), no bank
        m.leituraDetalhe = kDetalhe;
        m.motivos = kMotivosCreditPartners;
        m.liquida = LiquidaNasOcorrencias({5, 36, 37, 43, 72});
        m.antesDasBuscas = Chaves;
        return ImportadorCnab400(m);
    }();
    return i;
}

} // namespace

void importa_retorno_cobranca_creditpartners(ImportacaoRetorno& f) { ImportaRetorno(f, CreditPartners()); }

} // namespace tulva::cob::retorno
