#pragma once

#include "frame/Recusa.h"
#include "payables/detail/RegrasDetalhePagar.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class QObject;

namespace tulva::platform {
class Connection;
class Dataset;
class UpdateSql;
}

namespace tulva::payables::detail {

// A payable's occurrences apart from the windows: the list's statement and its update object,
// the type as the dialog reads it, the complement rules as one table, and the checks before a row
// is posted or deleted, each an ordered list returning the first refusal. Database errors pass to
// the caller.

// Q_HistoricoOcorrencia: every column of the title's rows, the type's DESCRICAO_OCORRENCIA and
// CAMPO_MODIFICACAO, OBSERVACAO_MOSTRAR (the first 250 characters of OBSERVACAO) and the logistics
// occurrence's ID_OCORRENCIA_LOGISTICA; parameter :chave, ordered by DATA_CRIACAO.
QString SqlHistoricoOcorrencia();
// Upd_HistoricoOcorrencia: inserts the eight typed columns, updates all of them but the key and
// DATA_CRIACAO by the old key, deletes by the old key.
platform::UpdateSql* CriaUpdHistoricoOcorrencia(QObject* dono);

// A type of TULVA_FIN.OCORRENCIA_PAGAR with the session user's permission on it.
struct TipoOcorrencia {
    bool encontrado = false;
    QString descricao;
    QString tipoComplemento;  // "D" date, "C" text, "V" none, others free text
    int complemento = 0;      // 1: the type asks for a complement
    QString campoModificacao; // "U" title number, "R" bank number, "G" none
    int atualizaTitulo = 0;   // 1: an instruction the database applies to the title
    int permissao = 0;        // PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO
};
TipoOcorrencia LeTipoOcorrencia(platform::Connection& banco, const QVariant& codigo);

// "Operação não permitida! Usuário: "USER", não tem permissão na oocorrencia a pagar: "TYPE".  Por favor, verifique!"
QString TextoSemPermissaoOcorrencia(const QString& usuario, const QString& descricao);

// What the type field's exit does to the complement edit, by the type's flags: one row of the
// table ComplementoDoTipo reads.
enum class CorComplemento { Janela, FaceBotao, Menu };
enum class PreencheComplemento {
    Nada,               // the edit keeps what it holds
    Ponto,              // COMPLEMENTO "." (a type without complement, "V", "G")
    NumeroTitulo,       // the title's NUMERO_TITULO
    NumeroTituloBanco,  // the title's NUMERO_TITULO_BANCO
};
struct ComplementoOcorrencia {
    QString mascara;              // the edit's input mask; empty: none
    bool semSeparadores = false;  // the mask's separators are not stored (a date as eight digits)
    PreencheComplemento preenche = PreencheComplemento::Nada;
    bool habilitado = true;
    CorComplemento cor = CorComplemento::Janela;
};
// The table: COMPLEMENTO 1 opens the edit (window colour) and TIPO_COMPLEMENTO says how: "D" a
// date mask whose slashes are not stored, "C" by CAMPO_MODIFICACAO ("U" and "R" prefilled with the
// title's numbers, "G" "." with the edit locked in button face, others nothing), "V" "." and
// locked, others free text; a type without complement gets "." and the edit locked in menu colour.
ComplementoOcorrencia ComplementoDoTipo(const QString& tipoComplemento, int complemento, const QString& campoModificacao);
// The text the complement edit gives COMPLEMENTO under the type's rule.
QString ComplementoDigitado(const ComplementoOcorrencia& regra, const QString& texto);

// Before a row is posted, in their order: a type the user may not use (the dialog's type field
// focused); no such type; an empty complement (the same focus).
std::optional<frame::Recusa> ChecaGravacaoOcorrencia(platform::Connection& banco, const QVariant& codigo, const QVariant& complemento);

// The row a delete reads.
struct LinhaOcorrencia {
    QVariant codigo;                 // ID_OCORRENCIA_PAGAR
    QVariant titulo;                 // SEQUENCIAL_TITULO_PAGAR
    QVariant notaEntrada;            // SEQUENCIAL_NOTA_ENTRADA
    QString origem;                  // ORIGEM
    QString observacao;              // OBSERVACAO
    QDateTime dataCriacao;           // DATA_CRIACAO
    double id = 0;                   // ID_HISTORICO_OCORRENCIA
    QVariant ocorrenciaLogistica;    // ID_OCORRENCIA_LOGISTICA
};
// The current row of Q_HistoricoOcorrencia as the checks read it.
LinhaOcorrencia LinhaDaOcorrencia(const platform::Dataset& ocorrencias);
// The delete-order rule: an instruction (ATUALIZA_TITULO 1) may go only when it is the latest
// created of the title's instructions (ultima: the latest one's DATA_CRIACAO and key, none when
// there is none); two created in the same second are told apart by their keys, so the older of
// them is refused too and each gives back what it found. Any other row may go.
struct MarcaOcorrencia {
    QDateTime dataCriacao;
    double id = 0;
};
bool ExclusaoNaOrdem(bool instrucao, const std::optional<MarcaOcorrencia>& ultima, const MarcaOcorrencia& desta);
// Before a row is deleted, in their order: an entry note's automatic "(CVF)" row; an instruction
// deleted out of the order of creation.
std::optional<frame::Recusa> ChecaExclusaoOcorrencia(platform::Connection& banco, const LinhaOcorrencia& linha);
// "Exclui"'s rights, in their order: the user's PERMITE_EXCLUIR_OCORRENCIA (no staff row: none)
// and the permission on the row's type, read in one statement.
std::optional<frame::Recusa> ChecaDireitoExclusaoOcorrencia(platform::Connection& banco, const LinhaOcorrencia& linha);
// A row a logistics occurrence wrote is deleted from that window only.
std::optional<frame::Recusa> RecusaLogistica(const LinhaOcorrencia& linha);

// The title as the database holds it, read after an occurrence was written: every stored column,
// CODIGO_ESPECIE, and VALOR_LIQUIDO and VALOR_ATUALIZADO both the package's updated value today;
// parameter :chave.
QString SqlTituloOcorrencia();

// The header's locks after the title was read back, unless the entry-note window opened it:
// origin, company, species, number, both due dates, currency, value and supplier (with their
// buttons) disabled, and the "Nota Entrada" tab shown for origins "M", "T" and "A" only.
TabelaControles TravasAposOcorrencia(const QString& origem, bool notaEntradaAberta);

} // namespace tulva::payables::detail
