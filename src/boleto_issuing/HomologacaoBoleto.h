#pragma once

#include "frame/Homologacao.h"

#include <QString>

#include <memory>
#include <span>

namespace tulva::platform {
class Connection;
class Dataset;
class Transaction;
} // namespace tulva::platform

namespace tulva::boleto_issuing {

class TF_eDocImpressaoBoleto;

// The boleto key of a pair (account, charge species): the 58 settings a boleto is filled from,
// joined by "|", checked with the frame's homologation mechanism (frame/Homologacao.h) for every
// boleto generated. The pair's row keeps it in chave_boleto, data_chave_boleto,
// usuario_chave_boleto and versao_chave_boleto; its history rows are of type "B".

using THomologacaoBoleto = frame::THomologacaoBoleto;

// Where a value of the key comes from.
enum class OrigemValorChave {
    Titulo,          // a column of the title query's current row
    Financeiro,      // of the company's financial parameters (Q_ParametrosFinanceiro)
    Vendas,          // of its sales parameters (Q_Parametros)
    Observacao,      // the instruction text of the bank or account, as read (V_ObservacaoBoleto)
    PostoAgencia,    // V_PostoAgencia
    DadosAgencia,    // V_DadosAgenciaBoleto: six values already joined by "|"
    ParteAnterior,   // a value already given by the DadosAgencia entry before it
};

struct CampoChaveBoleto {
    OrigemValorChave origem;
    const char* coluna; // for the dataset origins
    const char* legenda;
};
// The 58 values of key version 1, in their order.
std::span<const CampoChaveBoleto> CamposChaveBoleto();
// The boleto key's definition (captions, columns, history type "B"); a key stored in another
// version is neither rebuilt nor compared.
const frame::DefinicaoChaveHomologacao& DefinicaoChaveBoleto();

// The key text of a title: the datasets' current rows (a dataset without a row, or a Null
// column, gives an empty text) and the three values the filling keeps for it.
QString MontaChaveHomologacaoBoleto(const platform::Dataset& titulo, const platform::Dataset& financeiro,
                                    const platform::Dataset& vendas, const QString& observacao, const QString& postoAgencia,
                                    const QString& dadosAgencia);

// The pair's row: the title's correspondent account when it has one, else its default account.
THomologacaoBoleto LeHomologacaoBoleto(platform::Connection& banco, double contaCorrente, double especieCobranca);

// The check of one title (the title query's current row): builds the key of the pair it is
// issued on and examines it with a numbered check of its own, which it returns (its divergences
// are the caller's to report and remove); none when there is no row or the pair has no record
// (nothing is then built, stored or compared).
std::unique_ptr<frame::VerificacaoChaveHomologacao>
VerificaChaveHomologacaoBoleto(platform::Connection& banco, const platform::Dataset& titulo, const platform::Dataset& financeiro,
                               const platform::Dataset& vendas, const QString& observacao, const QString& postoAgencia,
                               const QString& dadosAgencia);

// The form's check of its current title (the title query's current row), for every title the
// run generates, after the filling and before the PDF, inside the title's unit of work. True
// when the title goes on. A divergence sets VDivergenciaHomologacao, undoes the unit (the
// title's number: nothing is written, recorded or sent for it) and answers false:
// - outside a batch it first shows "Chave inválida! Não é possível gerar o boleto porque a
//   parametrização homologada foi alterada!" and the divergence report, whose rows go with the
//   unit;
// - in a batch over the title list it writes the check's rows again outside the unit, leaves the
//   check's number in VerificacaoHomologacao and raises that text: the caller records the failure
//   and reports the divergences of that number, then removes them.
bool ValidaChaveHomologacaoBoleto(TF_eDocImpressaoBoleto& form, platform::Transaction& unidade);

} // namespace tulva::boleto_issuing
