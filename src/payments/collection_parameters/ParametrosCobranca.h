#pragma once

#include "frame/Recusa.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
class Dataset;
class UpdateSql;
}

namespace tulva::payments {

// The rules of the collection parameters window (TF_ParametrosCobranca) apart from its controls:
// its statements, the defaults and checks of an account row, and the general parameters' store.

// --- the account list

// Q_Empresa: the companies the user may see, "(NN) RAZAO SOCIAL", by that text.
QString SqlEmpresasPermitidas();
// MainTable: the company's accounts (parameter CODIGO_EMPRESA) with their account, agency, bank,
// type, species, wallet, company and commitment (all required) and, where present, the credit
// account, homologation record, title species, instruction, state, auto text and last remittance;
// by bank, account, species and engine kind.
QString SqlListaParametrosCobranca();
// UPD_MainTable: insert, update and delete of the row by SEQUENCIAL_PARAMETRO_COBRANCA.
void ConfiguraAtualizacaoParametros(platform::UpdateSql& atualizacao);

// The columns the row's update writes, in order; the insert writes them but the 20 columns of the
// homologation's progress (ColunaProgressoHomologacao), and adds the key and the company.
const QStringList& ColunasAtualizacaoParametros();
bool ColunaProgressoHomologacao(const QString& coluna);

// Defaults of a new row: its key (TULVA_FIN.SQ_PARAMETROS_COBRANCA), its wallet
// (TULVA_FIN.SQ_CARTEIRA) and the values a new account starts with.
void PreencheNovoParametro(platform::Connection& banco, platform::Dataset& linha);


// Steps 1-8 of a save: the required values of the row, the nosso-número range unless the
// homologation is being finalised or undone, and the account chosen in the detail window
// (sequencialCC, 0 when none). The first refusal, or none.
std::optional<frame::Recusa> VerificaGravacao(const platform::Dataset& linha, bool situacaoHomologacao,
                                               double sequencialCC);

// True when the row lacks one of the essential values (Fn_ValidaCamposEssenciais): an empty
// trimmed text, or "0" for the four flags, of which an empty text passes.
bool ValidaCamposEssenciais(const platform::Dataset& linha);
// The essential values' columns, in the order that check looks at them (the detail window marks
// their controls with a red "*").
const QStringList& ColunasEssenciais();

// True when the boleto observation holds a value tag ("<valor desconto>" ...), in any case.
bool ObservacaoTemVariaveis(platform::Connection& banco, const QString& texto);

// The text of the observation question of a save.
QString PerguntaObservacaoVariaveis();

// True when the account has no homologation record (only such accounts may be deleted).
bool ContaSemHomologacao(platform::Connection& banco, const QVariant& conta);

// --- the general parameters

// Q_ParametrosGerais: the company's row of TULVA_FIN.PARAMETROS (parameter CODIGO_EMPRESA) with
// its descriptions, only when one of its collection columns is filled.
QString SqlParametrosGerais();

// The accounts of that number among the company's and its branches' (Fn_SequencialContaPadrao).
QList<double> ContasPorNumero(platform::Connection& banco, const QVariant& empresa, const QString& numero);

// The values the lock stores (Q_AtualizaParametros), read from the general row.
struct ValoresGerais {
    QVariant imprimeComprovanteEntrega, enviarEmailBoleto, idAutoTexto, bancoPadrao, codigoHistorico,
        sequencialContaCorrente, codigoTipoBaixa, diretorioRemessa, diretorioRetorno, tipoDescontoCobranca,
        tipoAcrescimoCobranca, instrucaoAbatimentoCobranca;
};
ValoresGerais LeValoresGerais(const platform::Dataset& linha, double sequencialContaCorrente);

// Flips the lock of the company's general parameters and stores the values, in one transaction
// (a savepoint inside the caller's): a refused value leaves the lock and the values as they were.
// Returns the lock now stored (1 locked, 0 unlocked).
int GravaParametrosGerais(platform::Connection& banco, const QVariant& empresa, int bloqueioLido,
                          const ValoresGerais& valores);

// Writes one homologation test parameter of the company at once (Null for an empty value). Only
// the six columns of the homologation tab are accepted.
void GravaParametroHomologacao(platform::Connection& banco, const QVariant& empresa, const QString& coluna,
                               const QString& valor);

// True when the table has a row whose column equals the value (names are checked as plain names).
bool CodigoExiste(platform::Connection& banco, const QString& tabela, const QString& coluna, const QString& valor);

} // namespace tulva::payments
