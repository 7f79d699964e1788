#pragma once

#include "platform/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tulva::fiscal_docs::text {

// How a block's rows go into the text.
enum class FormaBloco {
    Campos,   // every row's fields, no keyword lines
    Primeira, // the first row's fields only
    Parte,    // each row between "INCLUIRPARTE=" + group and "SALVARPARTE=" + group
    Cobranca, // each row between "INCLUIRCOBRANCA" and "SALVARCOBRANCA"
    Item,     // each row between "INCLUIRITEM" and "SALVARITEM"
    Grupo,    // each row between "incluir" + group and "salvar" + group ("INCLUIR" / "SALVAR"
              // when the group's name is all in upper case, as "INFCIOT"; the CT-e's groups)
};

// The keyword lines of a FormaBloco::Grupo block.
QString IncluirGrupo(const QString& grupo);
QString SalvarGrupo(const QString& grupo);

// One block of a document's text: a query and how its rows are written, with the blocks nested
// in each of its rows. The query reads the whole batch at once (its documents bound as the array
// :documentos, any other parameter from the batch's Params) and its last column, never written,
// is the row's path: the document's key for a row of the document ("12"), and the path of the
// row it nests in, "/" and a key of its own for a nested one ("12/3" an item of note 12,
// "12/3/1" an import declaration of that item, "12/3/1/2" one of its additions). A block's rows
// are written under the row (or document) whose path is theirs without its last part, in the
// query's order. The families' texts are tables of these blocks.
//
// A nested block may have no query of its own (colunasDoPai above 0): its fields are then the
// last columns of its parent's row before the path, colunasDoPai of them (the blocks of this kind
// in the order of the parent's nested blocks, the first one's columns first), and the parent
// writes only the columns before them. It is written at its place among the parent's nested
// blocks as a block of one row would be; the parent's query makes its fields Null where the
// block would have no row, and Null writes no line.
//
// With colunaDeOrdem (0 the first column) the rows under each parent go in the order of that
// column's number, rows of the same number in the query's order: the query then needs no ORDER BY
// for them, which would sort the whole batch's wide rows on the server to order a few rows a
// parent (the items of a note by their number).
struct Bloco {
    FormaBloco forma;
    QString sql;
    QString grupo = {};
    std::vector<Bloco> filhos = {};
    int colunasDoPai = 0;
    // A Grupo block whose row has this column not Null goes under the other group's name instead
    // (a CT-e's paper note among its NF-e, a vehicle written as an observation).
    QString colunaAlternativa = {};
    QString grupoAlternativo = {};
    // A Grupo block whose nested blocks follow its closing line instead of standing inside it.
    bool filhosAposSalvar = false;
    // See colunaDeOrdem above: -1 keeps the query's order.
    int colunaDeOrdem = -1;
};

// The block queries prepared on one connection, kept across the batches of a run so that the
// server parses and plans each once: a batch's queries travel together (one pipeline) and run on
// their generic plans (the batch's keys change, not the plan). It must not outlive the connection
// nor the block tables.
class ConsultasTx2 {
public:
    explicit ConsultasTx2(platform::Connection& banco) : banco_(banco) {}
    platform::Statement& consulta(const Bloco& bloco);
    // Another query of the run's batches (a family's checks before its blocks), prepared once.
    platform::Statement& consulta(const QString& sql);
    platform::Connection& banco() const { return banco_; }
    // The session's plan_cache_mode before the run's first batch, put back after each batch's
    // read.
    QString planoAnterior();

private:
    platform::Connection& banco_;
    QString planoAnterior_;
    QHash<const Bloco*, std::shared_ptr<platform::Statement>> preparadas_;
    QHash<QString, std::shared_ptr<platform::Statement>> outras_;
};

// How a batch on prepared queries is read: whole at once, or started (its pipeline sent to the
// server) and collected later, at coleta() or the first escreve(), so that the writing of the
// batch before overlaps the server's work on this one.
enum class LeituraLote { Inteira, Iniciada };

// A query of a batch that writes no block (a family's checks), sent at the head of the batch's
// read on the run's prepared queries and answered with it.
struct ConsultaAvulsa {
    QString sql;
    platform::Params parametros;
};

// The blocks of one batch, each query run once for all its documents.
class LoteTx2 {
public:
    // Runs every block's query (nested ones included) with :documentos bound to the keys and the
    // other parameters; a database error passes on with the database's text.
    LoteTx2(platform::Connection& banco, const std::vector<Bloco>& blocos, const QStringList& documentos,
            platform::Params parametros = {});
    // The same on the queries prepared for the run.
    LoteTx2(ConsultasTx2& consultas, const std::vector<Bloco>& blocos, const QStringList& documentos,
            platform::Params parametros = {}, LeituraLote leitura = LeituraLote::Inteira,
            std::vector<ConsultaAvulsa> avulsas = {});
    ~LoteTx2();

    // The answer of the i-th query given as avulsas, once collected (coleta() first).
    const platform::Result& avulsa(size_t i) const;

    // Collects the answers of a started read (nothing when read whole); a database error passes
    // on with the database's text.
    void coleta() const;

    // Adds the document's blocks, in table order, to the list.
    void escreve(QStringList& lista, const QString& documento) const;

private:
    struct Lido;
    struct Pendente;
    void le(platform::Connection* banco, ConsultasTx2* consultas, const std::vector<Bloco>& blocos,
            const QStringList& documentos, platform::Params parametros, const std::vector<ConsultaAvulsa>& avulsas);
    void indexa() const;
    void escreveBloco(QStringList& lista, const Lido& lido, const QString& pai) const;
    void escreveLinha(QStringList& lista, const Lido& lido, int linha) const;
    void escreveFilhos(QStringList& lista, const Lido& lido, int linha) const;
    std::vector<std::unique_ptr<Lido>> lidos_;
    std::vector<Lido*> ordem_;                 // the blocks in table order, nested after parent
    mutable std::vector<platform::Result> avulsas_;
    mutable std::unique_ptr<Pendente> pendente_; // a started read not collected yet
};

// The path of the row or document a row's path nests in ("12/3" for "12/3/1"; "12" for "12").
QString PaiDoCaminho(const QString& caminho);

} // namespace tulva::fiscal_docs::text
