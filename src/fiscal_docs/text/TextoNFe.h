#pragma once

#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/text/BlocosTx2.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>

#include <QHash>
#include <QString>
#include <vector>

namespace tulva::fiscal_docs::text {

// What the console gives the NF-e text besides the notes.
struct ContextoNFe {
    QString rotuloAmbiente;  // the environment label of the status panel; "P" when empty
    QString impressoraEdoc;  // the server printer chosen, empty for the server's default
};

// A payment code 16 to 19 before note 2020.006 is in force: the note is set back to D and its
// build aborts; the message is the log's red line, never a message box.
class MeioPagamentoNaoVigente : public platform::Error {
public:
    using platform::Error::Error;
};

// The NF-e document blocks of one batch: every query runs once for all the batch's notes, then
// gerarTX2NFe writes each note's block from "INCLUIR" to "SALVAR".
class TextoNFe {
public:
    // consultas holds the block queries prepared for the run's batches (same connection); without
    // it the batch prepares its own, so that every caller reads through the same prepared
    // queries and pipeline. With LeituraLote::Iniciada the blocks' read is only sent, and
    // collected at coleta() or the first note written, so that the caller writes the batch
    // before meanwhile. The companies' CSRTs are read with the checks' answers: in the
    // constructor for a whole read, at coleta() (or the first note) for a started one.
    TextoNFe(platform::Connection& banco, const std::vector<qint64>& notas, const ContextoNFe& contexto,
             ConsultasTx2* consultas = nullptr, LeituraLote leitura = LeituraLote::Inteira);

    // Collects a started read of the blocks and the notes' checks (a database error passes on).
    void coleta() const;

    // Builds the note's block into nfe.NFe and sets nfe.chave_acesso. Refuses (platform::Error,
    // the server's messages as they stand) a blank key, a natural-person company's series outside
    // 920-969 and an entry note whose category neither moves stock nor has a reversal movement;
    // aborts with MeioPagamentoNaoVigente (after setting the note back to D) on a payment code 16
    // to 19 before its date.
    void gerarTX2NFe(console::TNFe& nfe) const;

    // Stores each built block in NOTA_FISCAL.ARQUIVO_TX2, in one statement. A failure does not
    // stop the batch: its text is returned for the log (empty when all were stored).
    QString gravaArquivos(const std::vector<console::TNFe>& notas) const;

private:
    struct Nota {
        QString chave;
        int tipoNf = 1;
        QString origem;
        bool categoriaSemEstorno = false;
        QString categoria;
        bool pessoaFisica = false;
        QString serie;
        QDate vigenciaIntermediador; // note 2020.006 1.00's validity date
        QString hash;                // hashCSRT of its own key, empty without the company's CSRT
        QString numero;               // the note's number, for the e-mail's subject
        QString emailsDestinatario;   // the recipient's billing addresses joined by ","
        QString emailsTransportadora; // the carrier's
    };
    void leVerificacoes() const;
    static void poeHashCSRT(QStringList& lista, const QString& hash);
    void verificaMeioPagamento(const console::TNFe& nfe, QStringList& lista, const Nota& n) const;
    platform::Connection& banco_;
    std::unique_ptr<ConsultasTx2> proprias_; // the batch's own prepared queries, when given none
    QString ambiente_;
    mutable QHash<qint64, Nota> notas_; // the checks' answers, read at the first note written
    mutable bool verificado_ = false;
    std::unique_ptr<LoteTx2> lote_;
};

// The server printer of the header's "impressora" line: the user's preferred one
// (TULVA.USUARIO_PREFERENCIAS) when the preference exists and is in use and the console's printer
// list has a choice other than its first item (escolhaNaLista above 0); otherwise empty.
QString ImpressoraEdoc(platform::Connection& banco, int escolhaNaLista);

// The installations whose products counted per box at shipping go per box (setting
// edoc/instalacoes_unidade_caixa, names separated by commas), upper case.
QVariantList InstalacoesUnidadeCaixa();

// Stores each document's built text in NOTA_FISCAL.ARQUIVO_TX2 in one statement (NF-e and NFS-e
// alike), a savepoint inside the caller's transaction; returns a failure's text, empty when stored.
QString GravaTextosTx2(platform::Connection& banco, const std::vector<console::TNFe>& notas);

// The NF-e blocks as tables, in the order of the text (header, billing, readers).
const std::vector<Bloco>& BlocosNFe();

} // namespace tulva::fiscal_docs::text
