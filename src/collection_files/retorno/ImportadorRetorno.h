#pragma once

// The return road's frame for importers: what every importer does the same way, done once. An
// importer declares its layouts (width, how its records are recognised, their reading tables)
// and its few rules; ImportaRetorno checks the file, reads it, finds each item's title and
// account, and recovers from a failed record by refusing it with its line and reason.
#include "bank_files/ArquivoRetorno.h"
#include "bank_files/LeituraRegistro.h"
#include "collection_files/retorno/RetornoCobranca.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tulva::cob::retorno {

// A mark of a kind of record: the text at a position ("3" at 8, "T" at 14), compared exactly.
using bank_files::Marca;

// What a kind of record does in the file.
enum class Papel {
    Cabecalho,   // its values stay in force for the records after it (a file or batch header)
    Titulo,      // starts the item of a title
    Complemento, // completes the item the last Titulo started, and closes it; refused without one
    Recusado,    // a record of the file the importer does not read: refused
    Ignorado,    // a record the importer passes over, though it looks like one it reads: no item
};

struct RegistroRetorno {
    RegistroRetorno(QString nome, std::vector<Marca> marcas, Papel papel, bank_files::LeituraRegistro campos,
                    QString motivo = {})
        : nome(std::move(nome)), marcas(std::move(marcas)), papel(papel), campos(std::move(campos)),
          motivo(std::move(motivo))
    {
    }

    QString nome;               // "Segmento T": "Segmento T recusado." when the lookups abort
    std::vector<Marca> marcas;  // every one must hold
    Papel papel;
    bank_files::LeituraRegistro campos;
    // Complemento: the refusal when no item is open. Recusado: the refusal, "%1" standing for the
    // text of its table's first field.
    QString motivo;
};

class ItemLido;
// Where a reading refuses a record: its line in the file and why.
using RecusaLinha = std::function<void(int linha, const QString& motivo)>;
using RegraItem = std::function<void(ImportacaoRetorno& f, ItemLido& item)>;
using RegraLiquida = std::function<bool(ImportacaoRetorno& f, const ItemLido& item)>;

// One layout of an importer (a layout index of the account).
struct LayoutRetorno {
    QString nome;                   // "CNAB 240": "O arquivo não é um retorno CNAB 240: ..."
    int largura = 0;
    bool vaziasPassam = false;      // an empty line between records is passed over, not refused
    int larguraMenor = 0;           // the other width its records may come in (0: none), read as padded
    std::vector<Marca> cabecalho;   // the marks of the file header, which must be the first line
    // The marks of the file trailer, the file's last record: a record after it refuses the file
    // (ArquivoRetorno), so two files joined, or a line appended, never give items of their own.
    std::vector<Marca> trailer;
    int bancoDe = 0, bancoAte = 0;  // where the file header names its bank; 0, 0: it names none
    // The kinds of record, the first whose marks hold is a line's; a line of no kind (a trailer)
    // is passed over.
    std::vector<RegistroRetorno> registros;
    // The importer's own rules, run for each item once its title and account were found:
    RegraItem ajusta;     // before the title's data complete the item (the credit date of pledged collection)
    RegraLiquida liquida; // true: the occurrence settles the title (EXECUTA_MOV_BANCARIO 1)
    // A pass over the whole file once its header was checked, before its records are read (an
    // importer that takes values of the file as a whole, or asks about them); it may refuse the
    // file by throwing, or abort.
    std::function<void(ImportacaoRetorno& f, const bank_files::ArquivoRetorno& arquivo)> antes;
    // A second search for the titles the first did not find: by the nosso número its records read
    // under this name alone (empty: none); `trocaNossoNumero`: the item's NOSSO_NUMERO becomes it.
    QString segundoNossoNumero;
    bool trocaNossoNumero = false;
    // A pass over the items read, before their titles and accounts are looked up: an importer
    // that finds a key its own way gives it to the lookups (ItemLido::define).
    std::function<void(ImportacaoRetorno& f, std::vector<ItemLido>& itens)> antesDasBuscas;
};

// What an importer declares.
struct ImportadorRetorno {
    QString nomeBanco;     // "Banco do Sicoob": "Nome do arquivo fora do padrão para o Banco do Sicoob."
    QString mensagemNomeArquivo; // the whole file-name refusal, when it is not built from nomeBanco
    double banco = 0;      // the bank code handed to the name check and the lookups; 0: the return's
    double bancoTitulos = 0; // the code the titles are looked up by, when not `banco`
    // The records' title keys (CHAVE_TITULO) are their titles as they stand: a key is taken when it
    // names a title of the return, and no title is sought by the nosso número; an item whose key
    // names none has no title, and its remark names the key the file gave.
    bool tituloPelaChave = false;
    // The bank codes a file header may name (empty: the return's bank only). The lookups stay
    // within the return's company and bank whatever the header names.
    std::vector<int> bancosArquivo;
    // The one bank whose files the importer reads, whatever bank the configuration names it for
    // (0: any), and its name in the refusal ("Sicoob").
    int bancoProprio = 0;
    QString nomeBancoProprio;
    std::map<int, LayoutRetorno> layouts; // by the account's layout index; any other is refused
    // The refusal of a layout index the importer does not read, where it has its own; any other
    // is refused with "Layout não disponível para o Banco informado.".
    std::map<int, QString> mensagensLayout;
};

// An item of the file while it is read and completed: the row it becomes, the lines of its
// records and the values they gave, and what the lookups found.
class ItemLido {
public:
    ItemLido() = default;
    explicit ItemLido(ItemRetorno inicial) : item(std::move(inicial)) {}

    ItemRetorno item;
    std::vector<int> linhas;           // the file's lines of its records, in order
    double cobrancaCaucionada = 0;     // of the account found (1: pledged collection)

    // A value the importer defined, else one its records gave (the latest record's first), else the
    // value of the headers in force when its last record was read; Null when none gave that name.
    QVariant valor(const QString& nome) const;
    QString texto(const QString& nome) const;
    double numero(const QString& nome) const;
    // The same value in place, without a copy (null when none gave that name); valid while the
    // item is not changed.
    const QVariant* procura(const QString& nome) const;
    // The kinds (names) of its records, in the order of `linhas`.
    const QStringList& registros() const { return registros_; }
    bool leu(const QString& registro) const { return registros_.contains(registro); }
    // Gives the value of a name in place of what the records gave (an importer's own key).
    void define(const QString& nome, const QVariant& valor) { definidos_.insert(nome, valor); }

private:
    friend class LeitorItens;
    QStringList registros_;
    std::vector<bank_files::ValoresLidos> valores_;
    QHash<QString, QVariant> cabecalhos_;
    QHash<QString, QVariant> definidos_;
};

// The whole import of the file of `f` by the importer's declaration, in this order:
// 1. the file name, checked by NomeArquivoPadraoBanco (an alert and a silent abort);
// 2. the layout index, one the importer declares (else an alert and a silent abort: reading
//    nothing would replace the return's items by none);
// 3. the file, read by the kit's ArquivoRetorno in the layout's width (every line checked, the
//    truncated last line refused), and its first line, which must be the file header of a file of
//    the return's bank, or of one of `bancosArquivo` when the importer names them (and of the
//    importer's own bank, when it has one);
// 4. every record read by its kind's table: a record's columns of TULVA_FIN.ARQUIVO_RETORNO fill
//    its item, LINHA is the item's number in the file unless a table reads it, and a record that
//    fails is refused with its line and reason while the reading goes on;
// 5. LocalizaItens on the items of each part of the file (10,000 items, a part ending only where
//    a title starts), and the part's items that passed appended to f.itens and handed on
//    (f.GuardaItens), so that a large file is held a part at a time;
// 6. the refusals in f.recusados in the file's order.
// Nothing stays stored unless nothing was refused: under ExecutaRotinaRetorno the parts go into
// its transaction, which the first refusal rolls back; run alone, every item stays in f.itens.
void ImportaRetorno(ImportacaoRetorno& f, const ImportadorRetorno& importador);

// The bank a file header names (its text) against the return's: a file of another bank raises a
// platform::Error naming both.
void VerificaBancoArquivo(const QString& bancoArquivo, double bancoRetorno);

// Step 3's check of the file header: the first line must hold the layout's header marks and, where
// the layout says where the header names its bank, name `bancoRetorno` (or one of the importer's
// `bancosArquivo`, and its own bank); anything else raises a platform::Error.
void VerificaCabecalhoRetorno(const ImportadorRetorno& importador, const LayoutRetorno& layout, const QString& primeira,
                              double bancoRetorno);

// Step 4 alone, the reading of the records without lookups: every record of `arquivo` read by the
// first of the layout's kinds whose marks hold, into items that start as `itemNovo` (LINHA the
// item's number among the file's titles unless a table reads it), with `valoresArquivo` as the
// first headers' values; every record it cannot take goes to `recusa` with its line and reason,
// and the reading goes on.
std::vector<ItemLido> LeRegistros(const LayoutRetorno& layout, const bank_files::ArquivoRetorno& arquivo,
                                  const ItemRetorno& itemNovo, const QHash<QString, QVariant>& valoresArquivo,
                                  const RecusaLinha& recusa);

// The lookup step, run by the frame over the items of a part of the file at once: the titles found as
// LocalizaSequencialTitulo finds them from the items' CHAVE_TITULO and NOSSO_NUMERO, the accounts
// as LocalizaChaveConta finds them from CHAVE_CONTA, NUMERO_CONTA and IDENTIFICACAO_EMPRESA_BANCO
// with the wallet CARTEIRA_CONTA (a name a table does not read gives 0 or an empty text), after
// the layout's `antesDasBuscas`, all in a few statements for the items given (LocalizaTitulos, LocalizaContas; a second title search where
// the layout names one, and in the file's account when an importer took one); then for each item
// the layout's `ajusta`; the titles' data read together (LeDadosTitulos) and each item completed
// as BuscaDadosTitulo completes it, the remark of a key outside the return's company, bank and
// account (the key reads 0), EXECUTA_RET_INSTRUCAO 1 and the layout's `liquida`. An item that
// fails is refused at every line of its records and taken out of `itens`, and the step goes on
// with the next. The progress steps to each item's last line of the file's `linhas`.
void LocalizaItens(ImportacaoRetorno& f, const ImportadorRetorno& importador, const LayoutRetorno& layout,
                   std::vector<ItemLido>& itens, int linhas);

} // namespace tulva::cob::retorno
