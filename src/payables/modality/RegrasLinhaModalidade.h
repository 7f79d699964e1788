#pragma once

// The rules of a payable's modality row (Q_Titulo_Modalidade of the payable detail's "Modalidade
// Pagamento" tab) as data to data: a new row's defaults, and the checks before a row is written,
// one ordered table of named checks over the row, each bank's rule a row of it. The dataset's
// events call them and apply what they return.

#include "payables/modality/DespachoModalidade.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace tulva::payables::modality {

// The title and the settings the checks read beside the row.
struct ContextoLinhaModalidade {
    bool insercao = false;            // the row is being inserted (else edited)
    double valorAnterior = 0;         // in edit: the row's VALOR as stored
    double valorTotal = 0;            // Q_Total_Modalidade: VALOR_TOTAL (all rows less the rejected)
    double valorModalidadeBaixada = 0; // and VALOR_MODALIDADE_BAIXADA (rows already paid)
    double valorLiquido = 0;          // the title's VALOR_LIQUIDO
    double valor = 0, valorAberto = 0, valorAtualizado = 0; // the title's VALOR, VALOR_ABERTO, VALOR_ATUALIZADO
    bool validarCnpjCpf = false;      // CONFIG_TULVA.validar_cnpj_cpf = 1
    QString leiautePagfor;            // the modality window's leiaute_pagfor
};

// A refusal: its dialog, its text and where the focus goes (only where the control can take it).
struct RecusaLinhaModalidade {
    enum class Dialogo { Aviso, Erro };
    enum class Foco { Nenhum, Valor, Modalidade }; // the PAGFOR page's DBEdit1 and DBComboBox1
    QString checagem;                 // the name of the check that refused
    Dialogo dialogo = Dialogo::Aviso;
    QString mensagem;
    Foco foco = Foco::Nenhum;
};

// What the checks decide: the writes to apply to the row (in order), or the refusal (the row
// keeps its typed values and stays in insert or edit).
struct DecisaoLinhaModalidade {
    std::vector<Escrita> escritas;
    std::optional<RecusaLinhaModalidade> recusa;
};

// One named check over the row; a check may change the row (its changes become writes).
struct ChecagemLinhaModalidade {
    const char* nome;
    std::optional<RecusaLinhaModalidade> (*aplica)(QVariantMap& linha, const ContextoLinhaModalidade& contexto);
};
const std::vector<ChecagemLinhaModalidade>& ChecagensLinhaModalidade();

// The checks in their order over the row's columns (names as TITULO_PAGAR_MODALIDADE's, Null as
// an invalid QVariant); the first refusal stops them and drops the writes.
DecisaoLinhaModalidade ChecaLinhaModalidade(const QVariantMap& linha, const ContextoLinhaModalidade& contexto);

// The favoured party's document (ValidaDocumentoFavorecido): nothing unless the setting asks for
// it and a name or document is given; "J" checks a CNPJ, any other person type a CPF.
std::optional<RecusaLinhaModalidade> ValidaDocumentoFavorecido(const QVariantMap& linha, bool validarCnpjCpf);

// An amount at cents, halves to the even cent (frame::ArredondaDecimais).
double ArredondaCentavos(double valor);

// A new row's value: the title's VALOR_ATUALIZADO less the rows neither rejected nor paid (it may
// be 0 or negative when the updated value fell below the rows).
double ValorNovaLinha(double valorAtualizado, double valorTotal, double valorModalidadeBaixada);

// "Valor Carteira" of the tab: the title's net amount today (0 for a settled title) less its
// payments made outside any modality row.
double ValorCarteira(double valorLiquidoHoje, double totalBaixasSemModalidade);

} // namespace tulva::payables::modality
