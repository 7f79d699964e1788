#pragma once

// The CNAB 400 importers of collection returns: one reader driven by a member's description (its
// line of the importer index, its positions, its reason table and its rules) on the return road's
// frame, ImportadorRetorno.
#include "collection_files/retorno/ImportadorRetorno.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace tulva::cob::retorno {

// One line of the importer index: the export, the institution its messages name and the bank
// codes it hands to the lookups. A code of kBancoDoRetorno is the open return's bank; kNenhum
// marks a lookup the member does otherwise (or not at all), and a movement decided by a fixed set
// of occurrences.
inline constexpr int kBancoDoRetorno = -2;
inline constexpr int kNenhum = -1;

struct LinhaIndice {
    const char* exportacao;
    const char* fraseArquivo;   // "para o Banco Bradesco", in the file-name refusal
    int bancoNome;              // handed to NomeArquivoPadraoBanco
    int bancoTitulo;            // handed to the title lookup
    int bancoConta;             // handed to the account lookup
    int bancoMovimento;         // handed to BuscaInstrucaoBancoLiquida; kNenhum: a fixed set
    const char* fraseLayout;    // 'para o Bradesco.', in the refusal of layout index 0
    bool le444;                 // also reads the "CNAB 444" layout
};

// The importer index: one line per export.
const std::vector<LinhaIndice>& IndiceImportadores();
// The line of an export (the exact name), or nullptr.
const LinhaIndice* LinhaDoIndice(QStringView exportacao);

// The refusals of a member, built from its line.
QString MensagemNomeArquivo(const LinhaIndice& linha);
QString MensagemLayout(const LinhaIndice& linha);

// A member's reason table: the text of a reason code under an occurrence code.
using TabelaMotivos = std::map<std::pair<int, QString>, QString>;

// The reason text of a record: the field trimmed, cut from the left into pieces of two; each
// piece trimmed, an empty one skipped; for every other piece ", " first when the text is not
// empty, then the table's text for the occurrence and the piece, if any (so that a code without
// text between two with text leaves two separators in a row, as the banks' readers expect).
QString TextoMotivos(const QString& campo, int ocorrencia, const TabelaMotivos& tabela);

// A member of the CNAB 400 importers.
struct MembroCnab400 {
    const LinhaIndice* linha = nullptr;
    std::vector<Marca> cabecalho = {{1, "02"}};  // the file header's marks
    int bancoDe = 77, bancoAte = 79;             // where the header names the bank; 0, 0: nowhere
    std::vector<int> bancosArquivo;              // the codes the header may name (empty: the member's)
    bank_files::LeituraRegistro leituraCabecalho;
    std::vector<Marca> detalhe = {{1, "1"}};     // the marks of the records the member reads
    bank_files::LeituraRegistro leituraDetalhe;  // MOTIVOS: the reasons field, read through `motivos`
    TabelaMotivos motivos;
    RegraItem ajusta;     // the member's own completion of an item, after the lookups
    RegraLiquida liquida; // a fixed set of occurrences (required where the line has no code); unset:
                          // BuscaInstrucaoBancoLiquida with the line's code
    // The member's own reason rule: MOTIVO_REJEICAO of an item from its values and the table (a
    // Null text leaves the column unset); unset: TextoMotivos over MOTIVOS and CODIGO_OCORRENCIA.
    std::function<QString(const ItemLido& item, const TabelaMotivos& tabela)> textoMotivos;
    // A pass over the file before its records are read (LayoutRetorno::antes).
    std::function<void(ImportacaoRetorno& f, const bank_files::ArquivoRetorno& arquivo)> antes;
    // The marks of further kinds of detail record, each read by `leituraDetalhe` into an item of
    // its own (a bank that sends its titles in records "1", "7" and "8").
    std::vector<std::vector<Marca>> outrosDetalhes;
    // Records with the detail's marks the member passes over (an occurrence it never imports),
    // each by its own marks.
    std::vector<std::vector<Marca>> ignorados;
    // The second search for the titles the first did not find (LayoutRetorno::segundoNossoNumero).
    QString segundoNossoNumero;
    bool trocaNossoNumero = false;
    // A pass over the items read, before the lookups (LayoutRetorno::antesDasBuscas).
    std::function<void(ImportacaoRetorno& f, std::vector<ItemLido>& itens)> antesDasBuscas;
};

// The frame's importer of a member: its file-name and layout refusals, layout 1 "CNAB 400" (and
// 2 "CNAB 444" for the members that read it, whose lines may be 400 or 444 wide in both), every
// other index refused; the reason text built into MOTIVO_REJEICAO.
ImportadorRetorno ImportadorCnab400(const MembroCnab400& membro);

// TextoMotivos continued: the field's pieces of `largura` characters appended to `texto` by the
// same rule (a separator before every piece not blank while the text is not empty).
QString AcrescentaMotivos(QString texto, const QString& campo, int largura, int ocorrencia, const TabelaMotivos& tabela);

// The reason text of a field of one code: the table's text for the occurrence (0 for a table of
// codes alone) and the field trimmed; empty, never Null, for a blank field or a code the table
// does not list under that occurrence.
QString TextoMotivoUnico(const QString& campo, int ocorrencia, const TabelaMotivos& tabela);

// A reason table from the rows a bank's table was transcribed into: code and text, all under one
// occurrence (0 for a table a member reads whatever the occurrence), or occurrence, code and text.
struct MotivoTranscrito {
    const char16_t* codigo;
    const char16_t* texto;
};
struct MotivoDaOcorrencia {
    int ocorrencia;
    const char16_t* codigo;
    const char16_t* texto;
};
TabelaMotivos TabelaMotivosDe(int ocorrencia, std::span<const MotivoTranscrito> motivos);
TabelaMotivos TabelaMotivosDe(std::span<const MotivoDaOcorrencia> motivos);
// The occurrence under which a reason table holds the codes that read the same under every
// occurrence.
inline constexpr int kTodaOcorrencia = -1;

// A member's reason rule (MembroCnab400::textoMotivos).
using RegraMotivos = std::function<QString(const ItemLido& item, const TabelaMotivos& tabela)>;

// The text of a reason code: the table's under the occurrence, else under kTodaOcorrencia; empty
// when it has neither.
QString TextoMotivo(const TabelaMotivos& tabela, int ocorrencia, const QString& codigo);

// TextoMotivos of the MOTIVOS field with one table for every occurrence (its codes under
// kTodaOcorrencia).
RegraMotivos MotivosDeTodaOcorrencia();

// One reason code a record: MOTIVOS trimmed, made into the code by `codigo` when given, and the
// code's TextoMotivo under the record's occurrence; empty for a blank code.
RegraMotivos MotivoUnico(std::function<QString(const QString& aparado)> codigo = {});

// The sum of the amounts a record gave under `campos` (charges the bank reports in two fields),
// into the item's column `coluna`.
void SomaValores(ItemLido& item, const QString& coluna, const QStringList& campos);

// The placement of a CNAB 400 detail's fields that most banks keep: the seu número the writer
// sent (38-62: the account key, 10 digits, then the title key, 15), the occurrence (109-110) and
// its date (111-116), the amount paid (254-266) and the record's own number (395-400). A member
// adds its fields to it with `trocando`.
const bank_files::LeituraRegistro& DetalhePadrao400();
// The frame's layout of a member, named `nome`, `largura` wide (444: lines of 400 read as
// padded): its header and detail records read by its tables, the reason text built into
// MOTIVO_REJEICAO before its `ajusta`, and its `liquida`, else BuscaInstrucaoBancoLiquida under its
// line's movement code. A member without a line of the index (a bank's own importer that reads
// this layout) must bring its `liquida`.
LayoutRetorno LayoutCnab400(const MembroCnab400& membro, const QString& nome, int largura = 400);
// The reason rule of the members whose separator goes only before a text: the field cut as
// TextoMotivos cuts it, and each piece the table holds under the occurrence appended, after ", "
// when the text is not empty; a piece without a text adds nothing. Never Null: the item always
// takes the text, empty included.
QString TextoMotivosConhecidos(const QString& campo, int ocorrencia, const TabelaMotivos& tabela);

// A field read as a whole number and kept as its digits (twenty of them do not fit a double): the
// digits without their leading zeros ("0" for zeros), and "0" for a text that is not all digits.
QString DigitosDoNumero(const QString& texto);

// The charges paid back with the title: VALOR_DESPESA, when above 0, added to VALOR_PAGO.
void PagoComDespesas(ItemLido& item);

// The bank-movement rule of a fixed set of occurrence codes (CODIGO_OCORRENCIA, as a number).
RegraLiquida LiquidaNasOcorrencias(std::vector<int> ocorrencias);

} // namespace tulva::cob::retorno
