#pragma once

#include "bank_files/ArquivoRetorno.h"
#include "collection_files/base/Mensagens.h"
#include "platform/Connection.h"
#include "platform/Currency.h"
#include "platform/Exports.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tulva::cob::retorno {

// Importers read their files with the bank-file kit's reader (ArquivoRetorno, the reading tables
// LeituraRegistro) through the road's frame, ImportadorRetorno.
using namespace bank_files;

// The columns of TULVA_FIN.ARQUIVO_RETORNO an import fills, in the order they are written.
const QStringList& ColunasArquivoRetorno();
bool ExisteColunaArquivoRetorno(const QString& coluna); // any case
// The column's place in ColunasArquivoRetorno() (any case); -1 when the table has no such column.
int PosicaoColunaArquivoRetorno(const QString& coluna);

// One imported item: a row of TULVA_FIN.ARQUIVO_RETORNO before it is stored. A column is named as
// in the table (any case); a name the table does not have is refused.
class ItemRetorno {
public:
    ItemRetorno();
    QVariant& operator[](const QString& coluna);
    QVariant valor(const QString& coluna) const;
    double numero(const QString& coluna) const; // Null reads 0
    QString texto(const QString& coluna) const;
    // The same by a name written in the code ("VALOR_PAGO"): found without making a string.
    QVariant& operator[](const char* coluna);
    QVariant valor(const char* coluna) const;
    double numero(const char* coluna) const;
    QString texto(const char* coluna) const;
    // The same by the column's place (PosicaoColunaArquivoRetorno), for a reader that found it once.
    QVariant& naPosicao(qsizetype posicao) { return valores_[posicao]; }
    const QVariantList& valores() const { return valores_; }

private:
    QVariantList valores_;
};

// A record of the file that was not imported: its line in the file and why.
struct RegistroRecusado {
    int linha = 0;
    QString motivo;
};

// A notice an importer leaves for the return's error list (TULVA_FIN.LOG_RETORNO_ERRO): the line
// of the item it is about and its text.
struct AvisoImportacao {
    int linha = 0;
    QString mensagem;
};

// The return being worked (the console's current row).
struct RetornoAtual {
    double sequencialRetorno = 0;
    double codigoEmpresa = 0;
    double codigoBanco = 0;
    double sequencialContaCorrente = 0; // 0: no account chosen yet
    QString numeroConta;
    int processado = 0;
    int excluido = 0;
};

// Reads the return's row (with its account number and processed flag) from the database.
RetornoAtual LeRetorno(platform::Connection& banco, double sequencialRetorno);

// The amounts of a receipt of a title, as BuscaDadosTitulo sets them on an item, from the title's
// open amount and what was paid. Paid above the open amount: the rest is an addition. Below it: a
// discount, the title's percentage when the title has no receipt yet and the movement is not
// after its discount date (a title without one grants it only to an item without a movement
// date), else the difference when something was paid. The gross is paid plus discount, at most
// the open amount.
struct ValoresRecebimento {
    platform::Currency titulo, desconto, acrescimo, pago, bruto;
};
ValoresRecebimento CalculaValoresRecebimento(platform::Currency aberto, platform::Currency pago, double percentualDesconto,
                                             const QDate& dataDesconto, const QDate& movimento, double recebimentos);

class GravacaoItens;

// Outcome of one import.
struct ResultadoImportacao {
    bool gravado = false; // the return's items were replaced by the file's
    int itens = 0;
    std::vector<RegistroRecusado> recusados;
};

// What an importer works on: the detail form's state of the importer contract and the lookups
// the form offers to importers. Importers are called with the address of a variable holding a
// pointer to this object (`ImportacaoRetorno**`) and append items to the staging set `itens`
// (through ImportaRetorno); nothing of the file stays in the database unless the whole file was
// read without a refused record.
class ImportacaoRetorno {
public:
    ImportacaoRetorno(platform::Connection& banco, const RetornoAtual& retorno);

    platform::Connection& banco() const { return banco_; }
    const RetornoAtual& retorno() const { return retorno_; }

    // Importer contract.
    QString ArquivoImportado;
    double codigo_banco = 0;
    double SeqConta = 0;
    int rgLayout = 0; // 0 "CNAB240 Febraban", 1 "CNAB 400", 2 "CNAB 444", 3 "CNAB240 Autbank"
    std::function<void(int posicao, int maximo)> ProgressaoImportacao;

    // Staging. ItemNovo is an item with the insert defaults, NovoItem appends one; RecusaRegistro
    // records the refusal of a record of the file.
    ItemRetorno ItemNovo() const;
    ItemRetorno& NovoItem();
    // A refusal also abandons what the import in progress had stored of the file.
    void RecusaRegistro(int linhaArquivo, const QString& motivo);
    std::vector<ItemRetorno> itens;
    // Hands the items staged since the last call to the store of the import in progress
    // (ExecutaImportacao's), which writes them in the import's transaction, and lets go of those
    // it wrote at the last call: a large file is held a part at a time, and after the import
    // `itens` holds its last part (a small file's every item). Without an import in progress (an
    // importer run alone) every item stays in `itens`. `maisPartes`: the reading goes on with
    // more of the file (the store may then write this part beside the reading of the next).
    void GuardaItens(bool maisPartes = false);
    // The items of the import so far: handed to the store and still staged.
    qint64 TotalItens() const;
    std::vector<RegistroRecusado> recusados;
    // Notices staged with the items and stored with them, under the log row of this import (a
    // first import has none until the items are stored).
    std::vector<AvisoImportacao> avisos;

    // Lookups offered to importers. None raises for a missing title or account: they give 0.
    bool NomeArquivoPadraoBanco(double CodigoBanco, const QString& NomeArquivo);
    int BuscaInstrucaoBanco(int InstrucaoRecebida, int Banco);
    int BuscaInstrucaoBancoLiquida(int InstrucaoRecebida, int Banco);
    // The title of a record, restricted to the return's company and bank (and its account, when
    // the return has one): a key read from a file never reaches another company's title. When a
    // key names a title outside the return, 0 and `foraDoRetorno` tells the caller why.
    double LocalizaSequencialTitulo(double codigoBanco, double chaveTitulo, const QString& nossoNumero,
                                    double SeqConta, QString* foraDoRetorno = nullptr);
    double LocalizaTituloFactoring(double codigoBanco, double identificadorTitulo);
    // LocalizaTituloFactoring of many identifiers in one statement: per identifier, its title's key
    // or 0.
    std::vector<double> LocalizaTitulosFactoring(double codigoBanco, const std::vector<double>& identificadores);
    // The account of a record, among the accounts of the return's bank and company only.
    void LocalizaChaveConta(double codigoBanco, double numeroConta, const QString& identificacaoEmpresaBanco,
                            double chaveTitulo, double& chaveConta, double& chaveContaOriginal,
                            double& cobrancaCaucionada, double carteirabanco);
    // Completes the item from its title; throws (the record is refused) on a misconfigured
    // abatement instruction. True when title and account were both found.
    bool BuscaDadosTitulo(ItemRetorno& item, double ContaCorrente, double ContaCorrenteOriginal, double TituloReceber,
                          bool SetarDadosOcorrencia = true, bool SetarDadosParametros = true,
                          bool SetarValorRecebimento = true, bool SetarDadosConta = true, bool SetarDadosAgencia = true);
    QString BuscaRetornoCobrancaConta(double codigoBanco, double conta, double& seqConta);

    // The same lookups for the records of a whole file at once, each list travelling as one
    // parameter: a few statements for the file instead of some for every record. The single
    // lookups above are these with one record, so that their rules live in one place.
    struct ChavesRegistro {
        double chaveTitulo = 0; // the title's key the file carries (CHAVE_TITULO), 0 when none
        QString nossoNumero;
        double chaveConta = 0;  // the account's key (CHAVE_CONTA), 0 when none
        double numeroConta = 0;
        QString identificacaoEmpresaBanco;
        double carteira = 0;    // the wallet the account's return configuration is read for; 0: the call's
    };
    struct TituloLocalizado {
        double titulo = 0;
        QString foraDoRetorno; // why a key naming a title outside the return was not taken
    };
    struct ContaLocalizada {
        double conta = 0;
        double contaOriginal = 0;
        double cobrancaCaucionada = 0;
        bool caucionadaLida = false; // an account was found, and cobrancaCaucionada is its
    };
    // LocalizaSequencialTitulo of every record (SeqConta: the account asked for, 0 for any);
    // without `peloNossoNumero`, the records' keys alone (a key that names no title finds none).
    std::vector<TituloLocalizado> LocalizaTitulos(double codigoBanco, const std::vector<ChavesRegistro>& chaves,
                                                  double SeqConta = 0, bool peloNossoNumero = true);
    // LocalizaTitulos again, in one statement, for the records whose title `titulos` has not found
    // yet, each by the nosso número `nossoNumero(k)` alone (no key); a title found replaces what
    // the earlier search gave for that record, its remark included.
    void LocalizaTitulosPorOutroNumero(double codigoBanco, std::vector<TituloLocalizado>& titulos,
                                       const std::function<QString(size_t k)>& nossoNumero, double SeqConta = 0);
    // LocalizaChaveConta of every record, titulos[k] being the title found for record k; a record's
    // own wallet, when not 0, in place of `carteirabanco`.
    std::vector<ContaLocalizada> LocalizaContas(const std::vector<ChavesRegistro>& chaves,
                                                const std::vector<double>& titulos, double carteirabanco = 0);
    // BuscaDadosTitulo in two halves: the title and account rows of many items read together,
    // then each item completed from its rows (which throws for that item as BuscaDadosTitulo does).
    struct PedidoDadosTitulo {
        const ItemRetorno* item = nullptr; // its CARTEIRA_BANCO chooses the account's configuration
        double conta = 0;
        double contaOriginal = 0;
        double titulo = 0;
        // The title's key the file gave, named in the remark of an item whose title was not found
        // (0: the remark names `titulo`).
        double chaveArquivo = 0;
    };
    struct DadosTitulos {
        std::vector<PedidoDadosTitulo> pedidos;
        platform::Result titulos;
        std::vector<int> linhaTitulo; // per request, its row of `titulos`; -1: no title
        platform::Result contas;
        std::vector<int> linhaConta;  // per request, its row of `contas`; -1: no account
        // The columns of `titulos` and `contas` by the literal that names them, found once: every
        // item reads some twenty.
        mutable std::map<const char*, int> colunasTitulos, colunasContas;
    };
    DadosTitulos LeDadosTitulos(const std::vector<PedidoDadosTitulo>& pedidos);
    bool CompletaDadosTitulo(ItemRetorno& item, const DadosTitulos& dados, size_t pedido,
                             bool SetarDadosOcorrencia = true, bool SetarDadosParametros = true,
                             bool SetarValorRecebimento = true, bool SetarDadosConta = true,
                             bool SetarDadosAgencia = true);

    // What an importer's pass over the whole file (LayoutRetorno::antes) found for all its records:
    // values every item reads as it reads its headers' (the account number a trailer names), and
    // the account the file belongs to, once the user took it for the return's (0: none), which the
    // lookups then search in place of the return's account, its titles first.
    QHash<QString, QVariant> valoresArquivo;
    double contaArquivo = 0;

private:
    // Runs a lookup through a statement prepared once per import: importers call the lookups for
    // every record.
    platform::Result consulta(const QString& sql, const platform::Params& parametros);
    // The account the lookups keep to: the file's, once taken, else the return's (0: any).
    double contaDasBuscas() const { return contaArquivo != 0 ? contaArquivo : retorno_.sequencialContaCorrente; }

    friend ResultadoImportacao ExecutaImportacao(ImportacaoRetorno& contexto, const std::function<void()>& leitura);

    platform::Connection& banco_;
    RetornoAtual retorno_;
    GravacaoItens* gravacao_ = nullptr; // the store of the import in progress
    size_t guardados_ = 0;              // the first items of `itens`, written by the store already
    std::map<QString, std::unique_ptr<platform::Statement>> preparados_;
    // Occurrence mappings and descriptions read once per import: a file repeats a few codes.
    QHash<qint64, int> instrucoes_;
    QHash<qint64, int> liquidas_;
    QHash<int, QString> descricoes_;
    // The printed nosso número of each open title in the lookups' scope (its first title), worked
    // out once per import: the parts of a large file would each make the server work out every
    // open title's again. Read for the scope `impressosDe_` (bank, company, return's bank, account).
    std::optional<QHash<QString, double>> impressos_;
    std::tuple<double, double, double, double> impressosDe_{};
    mutable std::optional<ItemRetorno> itemNovo_; // ItemNovo's item, made on first use
};

// Runs the importer named `nomeRotina` (found among `tabela`'s RetornoCobranca exports) on the
// context, and stores the staging set as the return's items, replacing the old ones, with the
// return's log row and the importer's notices, in one transaction: the old items deleted and the
// file's copied in as its parts are read (GuardaItens), committed once the whole file was read.
// Refused records leave the old items as they were (and store no notice) and come back in the
// result; so does any failure of the importer (which passes on). A file that gave no item and no
// refusal (it has no title record) is refused with an Error, and the old items stay.
ResultadoImportacao ExecutaRotinaRetorno(ImportacaoRetorno& contexto, const QString& nomeRotina,
                                         platform::ExportTable tabela);

// What ExecutaRotinaRetorno does around its importer, for any reading that fills the context's
// staging set (`leitura`): the return checked (not processed, not ignored), the staging set
// emptied, the reading run, and the items stored only when nothing was refused, as above.
ResultadoImportacao ExecutaImportacao(ImportacaoRetorno& contexto, const std::function<void()>& leitura);

// The name of the importer of the return (the account's, else the bank's); empty when none.
QString NomeRotinaRetorno(ImportacaoRetorno& contexto);

// Stores the items as the return's items (old ones deleted) and writes its log row: ARQUIVO,
// ESTRUTURA "OK", REGISTROS; then the notices, as error rows of that log row; all or nothing.
void GravaItensRetorno(platform::Connection& banco, const RetornoAtual& retorno, const QString& arquivo,
                       const std::vector<ItemRetorno>& itens, const std::vector<AvisoImportacao>& avisos = {});

// The import's log row of the return (its first LOG_RETORNO row, made when it has none): ARQUIVO,
// ESTRUTURA "OK", REGISTROS, and IMPORTADOS and REJEITADOS back to 0; the return's NOME_ARQUIVO
// becomes the file's name (kept when no file is named). Part of the caller's transaction.
void GravaLogImportacaoRetorno(platform::Connection& banco, double sequencialRetorno, const QString& arquivo, qint64 registros);

// Pledged collection (the account's COBRANCA_CAUCIONADA 1) is credited on the item's movement
// date, else on the date the file's header gives when that is not all zeros (a header date that
// is no date leaves the credit date empty).
void CreditoCobrancaCaucionada(ItemRetorno& item, const QString& dataCabecalho);

} // namespace tulva::cob::retorno
