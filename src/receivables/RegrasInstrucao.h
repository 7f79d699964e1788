#pragma once

#include "receivables/RegrasGravacaoTitulo.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::receivables {

// The rules of a title's collection instructions, apart from the windows: the type as the
// instruction dialog and the instructions tab read it, and the checks before a row is saved or
// deleted. Database errors pass to the caller.

// A type of TULVA_FIN.INSTRUCAO_COBRANCA with the session user's permission on it.
struct TipoInstrucao {
    bool encontrado = false;
    QString descricao;
    QString tipoComplemento;  // "D" date, "C" free text, "V" value
    QString campoModificacao; // upper case; "T", "L", "I", "V" ...
    QString tipoModificacao;
    int complemento = 0;      // 1: the instruction takes a complement
    int permissao = 0;        // PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO
    int atualizaTitulo = 0;
    int necessitaAprovacao = 0;
};
// With somenteVisiveis, only types offered for receivable titles (VISIVEL_TITULO_RECEBER 1).
TipoInstrucao LeTipoInstrucao(platform::Connection& banco, const QVariant& codigo, bool somenteVisiveis);

// "Operação não permitida! Usuário: "USER", não tem permissão na instrução de cobrança: "TYPE".  Por favor, verifique"
QString TextoSemPermissaoInstrucao(const QString& usuario, const QString& descricao);

// How the dialog's complement box stands for a type.
struct ComplementoInstrucao {
    bool habilitado = false; // the box can be typed in (white)
    bool somenteLeitura = true;
    QString mascara;         // the edit mask ("99/99/9999" for a date), empty for none
    std::optional<QString> valor; // what COMPLEMENTO becomes, when the type sets it
};
ComplementoInstrucao ComplementoDoTipo(const TipoInstrucao& tipo);

// The instruction row the checks read.
struct LinhaInstrucao {
    QVariant codigo;          // CODIGO_INSTRUCAO_COBRANCA
    QVariant complemento;     // COMPLEMENTO
    QVariant boletimDevolucao; // ID_BOLETIM_OCORRENCIA_DEV
    QDateTime dataCriacao;    // DATA_CRIACAO
    QVariant titulo;          // SEQUENCIAL_TITULO_RECEBER
};

// Before a new or changed row is posted, in their order: no code; the user's permission; a type
// that changes the charge species ("I", made only by the instructions window); a row made by a
// financial return; an empty complement when the dialog's complement box is open
// (complementoAberto). `codigoVazio` tells the caller to focus the code.
std::optional<Recusa> ChecaGravacaoInstrucao(platform::Connection& banco, const LinhaInstrucao& linha,
                                             bool complementoAberto, bool& codigoVazio);
// Before a row is deleted: title-changing instructions go last created, first deleted; a row
// made by a financial return is kept.
std::optional<Recusa> ChecaExclusaoInstrucao(platform::Connection& banco, const LinhaInstrucao& linha);
// The user's rights to delete the row: PERMITE_EXCLUIR_INSTRUCOES of the staff row (none: no
// right) and the permission on the type.
std::optional<Recusa> ChecaDireitoExclusaoInstrucao(platform::Connection& banco, const QVariant& codigo);

// Whether "Modifica" is open on a row: there is a row, and with approvals on (the setting
// APROVACAO_PAGAMENTO not 0) the row is not an approved one of a type that needs approval.
bool PodeModificarInstrucao(bool haLinhas, int aprovacaoPagamento, int necessitaAprovacao, const QString& situacaoAprovacao);
// Whether "Exclui" is open: rows, the current one neither in a remittance nor back in a return,
// and the detail not in consultation.
bool PodeExcluirInstrucao(bool haLinhas, const QVariant& numeroRemessa, const QVariant& sequencialRetorno, bool consulta);

} // namespace tulva::receivables
