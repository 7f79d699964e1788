// "Detalhes Documentos Relacionados": the plain-box window relating entry notes, outgoing notes
// and romaneios to the entry note being edited.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "entry_notes/subforms/RegrasDocumentosReferenciados.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tulva::entry_notes::subforms {

using namespace Qt::StringLiterals;

namespace {

// Every read of another note or romaneio keeps to the companies the user may see: the permission
// is asked of the companies (a handful), once per statement, and the documents matched against them.

const char* const kSqlNomeParticipante = R"(
    SELECT /*PRG #1754*/ razao_social FROM (
      SELECT c.razao_social FROM tulva_fin.cliente c WHERE c.cgc = :cnpj
      UNION
      SELECT f.razao_social FROM tulva_mat.fornecedor f WHERE f.cgc = :cnpj) p
     ORDER BY razao_social LIMIT 1)";

// The entry notes that may be related: not refused nor cancelled, not this note, not related to
// it yet, of the party's CNPJ when one is typed (returned column 5, the sequential).
const char* const kSqlNotasEntrada = R"(
    SELECT /*PRG #1754*/ n.nota_entrada AS "Número Documento", n.serie AS "Série", n.especie AS "Espécie",
           c.razao_social AS "Fornecedor/Cliente", n.sequencial_nota_entrada AS "Sequencial"
      FROM tulva_mat.nota_entrada n
      JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
     WHERE (c.cgc = :cgc OR :cgc = '')
       AND COALESCE(n.situacao, ' ') NOT IN ('R', 'C') AND n.sequencial_nota_entrada <> :nota
       AND n.sequencial_nota_entrada NOT IN (SELECT COALESCE(d.nota_entrada_relacionada, -1) FROM tulva_mat.nota_entrada_documentos d
                                              WHERE d.sequencial_nota_entrada = :nota)
       AND n.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
    UNION
    SELECT n.nota_entrada, n.serie, n.especie, f.razao_social, n.sequencial_nota_entrada
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
     WHERE (f.cgc = :cgc OR :cgc = '')
       AND COALESCE(n.situacao, ' ') NOT IN ('R', 'C') AND n.sequencial_nota_entrada <> :nota
       AND n.sequencial_nota_entrada NOT IN (SELECT COALESCE(d.nota_entrada_relacionada, -1) FROM tulva_mat.nota_entrada_documentos d
                                              WHERE d.sequencial_nota_entrada = :nota)
       AND n.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1))";

// A note's party is either a client or a supplier, so the two inner joins each cover one case and
// the LIMIT 1 applies to the whole union. The column order is a contract with
// edt_numero_nota_neExit, which reads by position: 0 CNPJ, 1 name, 2 number, 3 series, 4 species.
const char* const kSqlNotaEntrada = R"(
    SELECT /*PRG #1754*/ c.cgc, c.razao_social, n.nota_entrada, n.serie, n.especie
      FROM tulva_mat.nota_entrada n JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_entrada = :seq
    UNION ALL
    SELECT f.cgc, f.razao_social, n.nota_entrada, n.serie, n.especie
      FROM tulva_mat.nota_entrada n JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
     WHERE n.sequencial_nota_entrada = :seq
     LIMIT 1)";

// The typed entry note: number, series and species as stored, the party's CNPJ or any party.
const char* const kSqlSequencialEntrada = R"(
    SELECT /*PRG #1754*/ t.sequencial_nota_entrada, t.situacao, count(t.sequencial_nota_entrada) OVER () AS quantidade
      FROM (SELECT n.sequencial_nota_entrada, n.situacao
              FROM tulva_mat.nota_entrada n JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
             WHERE n.nota_entrada = CAST(:numero AS numeric) AND n.serie = :serie AND n.especie = :especie
               AND (c.cgc = :cgc OR :cgc = 'null') AND n.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
            UNION
            SELECT n.sequencial_nota_entrada, n.situacao
              FROM tulva_mat.nota_entrada n JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
             WHERE n.nota_entrada = CAST(:numero AS numeric) AND n.serie = :serie AND n.especie = :especie
               AND (f.cgc = :cgc OR :cgc = 'null') AND n.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)) t
     LIMIT 1)";

// The typed outgoing note: an empty romaneio, series or species box does not restrict it.
const char* const kSqlSequencialSaida = R"(
    SELECT /*PRG #1754*/ s.sequencial_nota_saida, s.situacao, count(s.sequencial_nota_saida) OVER () AS quantidade
      FROM tulva_mat.nota_saida s
     WHERE s.nota_saida = CAST(:nota_saida AS numeric)
       AND (CAST(s.sequencial_romaneio AS text) = :romaneio OR :romaneio = '')
       AND (s.serie = :serie OR :serie = '') AND (s.especie = :especie OR :especie = '')
       AND s.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
     LIMIT 1)";

// Column 1, the romaneio number, is both what the user sees and what the lookup returns. The plate
// column is built with ||, which yields NULL when either part is NULL, so a romaneio without a
// plate or state is still listed, with that cell empty.
const char* const kSqlRomaneios = R"(
    SELECT /*PRG #1754*/ r.sequencial_romaneio AS "Romaneio", CAST(r.data AS date) AS "Data",
           r.placa_veiculo || ' / ' || r.uf_placa AS "Placa / U.F."
      FROM tulva_ven.romaneio r
     WHERE r.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1))";

// The outgoing notes that may be related (returned column 6, the sequential).
const char* const kSqlNotasSaida = R"(
    SELECT /*PRG #1754*/ s.nota_saida AS "Número Documento", c.razao_social AS "Cliente", s.sequencial_romaneio AS "Romaneio",
           s.serie AS "Série", s.especie AS "Espécie", s.sequencial_nota_saida AS "Sequencial"
      FROM tulva_mat.nota_saida s
      JOIN tulva_fin.cliente c ON c.codigo_cliente = s.codigo_cliente
     WHERE (CAST(s.sequencial_romaneio AS text) = :romaneio OR :romaneio = '')
       AND COALESCE(s.situacao, ' ') NOT IN ('R', 'C')
       AND s.sequencial_nota_saida NOT IN (SELECT COALESCE(d.nota_saida_relacionada, -1) FROM tulva_mat.nota_entrada_documentos d
                                            WHERE d.sequencial_nota_entrada = :nota)
       AND s.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1))";

// The LEFT JOIN keeps an outgoing note whose client is not found, with a NULL name.
// edt_numero_nota_nsExit reads the columns by position: 0 client, 1 number, 2 romaneio, 3 series,
// 4 species.
const char* const kSqlNotaSaida = R"(
    SELECT /*PRG #1754*/ c.razao_social, s.nota_saida, s.sequencial_romaneio, s.serie, s.especie
      FROM tulva_mat.nota_saida s LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = s.codigo_cliente
     WHERE s.sequencial_nota_saida = :seq)";

// Another entry note that relates already the outgoing note given, or one of the romaneio's
// notes this note does not relate yet.
const char* const kSqlJaLancada = R"(
    SELECT /*PRG #1754*/ DISTINCT n.nota_entrada
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota_entrada
     WHERE d.nota_saida_relacionada IN (
             SELECT s.sequencial_nota_saida FROM tulva_mat.nota_saida s
              WHERE CAST(:romaneio AS numeric) IS NOT NULL AND s.sequencial_romaneio = CAST(:romaneio AS numeric)
                AND COALESCE(s.situacao, ' ') NOT IN ('C', 'R')
                AND s.sequencial_nota_saida NOT IN (SELECT COALESCE(x.nota_saida_relacionada, -1) FROM tulva_mat.nota_entrada_documentos x
                                                     WHERE x.sequencial_nota_entrada = :nota)
             UNION ALL
             SELECT CAST(:nota_saida AS numeric) WHERE CAST(:romaneio AS numeric) IS NULL)
     ORDER BY 1 LIMIT 1)";

// Serves both kinds of relation, one row per call. The side that does not apply is passed as 0 and
// NULLIF stores it as NULL: entrada 1520 with saida 0 gives a row with nota_entrada_relacionada
// 1520 and nota_saida_relacionada NULL.
const char* const kSqlInsereEntrada = R"(
    INSERT /*PRG #1754*/ INTO tulva_mat.nota_entrada_documentos
           (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada)
    VALUES (nextval('tulva_mat.sq_nota_entrada_documentos'), :nota, NULLIF(CAST(:entrada AS numeric), 0),
            NULLIF(CAST(:saida AS numeric), 0)))";

// Every outgoing note of the romaneio this note does not relate yet, neither cancelled nor
// denied, in their order, each a row of its own.
const char* const kSqlInsereRomaneio = R"(
    INSERT /*PRG #1754*/ INTO tulva_mat.nota_entrada_documentos
           (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada)
    SELECT nextval('tulva_mat.sq_nota_entrada_documentos'), :nota, NULL, s.sequencial_nota_saida
      FROM (SELECT s.sequencial_nota_saida FROM tulva_mat.nota_saida s
             WHERE s.sequencial_romaneio = CAST(:romaneio AS numeric) AND COALESCE(s.situacao, ' ') NOT IN ('C', 'R')
               AND s.sequencial_nota_saida NOT IN (SELECT COALESCE(d.nota_saida_relacionada, -1) FROM tulva_mat.nota_entrada_documentos d
                                                    WHERE d.sequencial_nota_entrada = :nota)
               AND s.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)
             ORDER BY s.sequencial_nota_saida) s)";

// Shows the text and returns, so a caller that has to stop must still return a failure value or
// abort by itself.
void informa(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Information); }

} // namespace

// Builds the two pages and wires the buttons. The note's sequential and category are read through
// nota when a command needs them, so its current row must be the note being edited while the
// window is in use. releDocumentos may be empty; B_NovoClick tests it before calling.
TF_Nota_Entrada_Detalhe_Documentos_Novo::TF_Nota_Entrada_Detalhe_Documentos_Novo(platform::Query& nota,
                                                                                   std::function<void()> releDocumentos)
    : TF_Single_Form5(nullptr), nota_(nota), releDocumentos_(std::move(releDocumentos))
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Documentos_Novo"_s);
    setWindowTitle(u"Detalhes Documentos Relacionados"_s);
    platform::FormBuilder ui(this);
    B_Novo = AdicionaBotao(u"B_Novo"_s, u"&Novo"_s, {}, B_Sair);
    B_Grava = AdicionaBotao(u"B_Grava"_s, u"&Grava"_s, {}, B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    pc_Notas = corpo.tabs(u"pc_Notas"_s);
    platform::Area ne = corpo.page(pc_Notas, u"ts_nota_entrada"_s, u"Nota Entrada"_s, Arrange::Grid);
    ts_nota_entrada = ne.widget();
    txt_empresa_ne = ne.label(u"txt_empresa_ne"_s, QString(), at(0, 0, 1, 3));
    edt_fornecedor_cliente_ne = ne.lineEdit(u"edt_fornecedor_cliente_ne"_s, u"CNPJ"_s, at(1, 1));
    b_fornecedor_cliente_ne = ne.lookupButton(u"b_fornecedor_cliente_ne"_s, at(1, 2));
    txt_fornecedor_cliente_ne = ne.label(u"txt_fornecedor_cliente_ne"_s, QString(), at(1, 3));
    edt_numero_nota_ne = ne.lineEdit(u"edt_numero_nota_ne"_s, u"Nº Nota"_s, at(2, 1));
    b_numero_nota_ne = ne.lookupButton(u"b_numero_nota_ne"_s, at(2, 2));
    edt_especie_ne = ne.lineEdit(u"edt_especie_ne"_s, u"Espécie"_s, at(3, 1));
    edt_serie_ne = ne.lineEdit(u"edt_serie_ne"_s, u"Série"_s, at(4, 1));
    ne.stretchColumn(3);
    platform::Area ns = corpo.page(pc_Notas, u"ts_nota_saida"_s, u"Nota Saída"_s, Arrange::Grid);
    ts_nota_saida = ns.widget();
    txt_empresa_ns = ns.label(u"txt_empresa_ns"_s, QString(), at(0, 0, 1, 3));
    edt_romaneio_ns = ns.lineEdit(u"edt_romaneio_ns"_s, u"Romaneio"_s, at(1, 1));
    b_romaneio_ns = ns.lookupButton(u"b_romaneio_ns"_s, at(1, 2));
    edt_numero_nota_ns = ns.lineEdit(u"edt_numero_nota_ns"_s, u"Nº Nota"_s, at(2, 1));
    b_numero_nota_ns = ns.lookupButton(u"b_numero_nota_ns"_s, at(2, 2));
    txt_numero_documento_ns = ns.label(u"txt_numero_documento_ns"_s, QString(), at(2, 3));
    edt_especie_ns = ns.lineEdit(u"edt_especie_ns"_s, u"Espécie"_s, at(3, 1));
    edt_serie_ns = ns.lineEdit(u"edt_serie_ns"_s, u"Série"_s, at(4, 1));
    ns.stretchColumn(3);
    // The species are typed in upper case.
    for (QLineEdit* e : {edt_especie_ne, edt_especie_ns})
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // textEdited is emitted for the user's typing and not for setText, so this correction
            // does not call itself again, and the species filled in from a picked note stay
            // exactly as stored.
            if (t != t.toUpper()) e->setText(t.toUpper());
        });
    // These are the four boxes that have a lookup button and enter and exit steps; eventFilter
    // tells them apart by pointer. A new box with a lookup must be added here and there as well.
    // Series and species have neither, so they are left out.
    for (QLineEdit* e : {edt_fornecedor_cliente_ne, edt_numero_nota_ne, edt_romaneio_ns, edt_numero_nota_ns}) e->installEventFilter(this);
    ui.on(b_fornecedor_cliente_ne, [this] { b_fornecedor_cliente_neClick(); });
    ui.on(b_numero_nota_ne, [this] { b_numero_nota_neClick(); });
    ui.on(b_romaneio_ns, [this] { b_romaneio_nsClick(); });
    ui.on(b_numero_nota_ns, [this] { b_numero_nota_nsClick(); });
    ui.on(B_Novo, [this] { B_NovoClick(); });
    ui.on(B_Grava, [this] { B_GravaClick(); });
    // Connected after both pages exist, so adding the first tab, which also changes the current
    // page, does not move the focus while the window is still being built.
    QObject::connect(pc_Notas, &QTabWidget::currentChanged, this, [this] { focaPagina(); });
    resize(560, 260);
}

// Everything here runs on the connection of the note's own query, so these statements share its
// session, and the unit opened in insereDocumento is a unit of that same connection.
platform::Connection& TF_Nota_Entrada_Detalhe_Documentos_Novo::banco() const { return nota_.database()->connection(); }

// Read from the note's current row at each call and not kept, so the checks and the inserts follow
// the row the query stands on at that moment.
QVariant TF_Nota_Entrada_Detalhe_Documentos_Novo::estaNota() const { return nota_.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value(); }

// Prepares an opening: company heading on both pages, no picked document, entry page in front. The
// input boxes are not cleared here; they are empty because limpaTela ran when the window was last
// closed.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::FormShow()
{
    const QVariant empresa = frame::EmpresaAtual(banco());
    const QString razao = frame::BuscaValor(banco(), u"TULVA_FIS.EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_EMPRESA"_s, empresa).toString();
    // The company code is padded to two digits and not cut when longer: 3 gives "03", 12 gives
    // "12" and 120 stays "120", each followed by a space and the company's name.
    const QString texto = QString::number(empresa.toInt()).rightJustified(2, u'0') + u' ' + razao;
    txt_empresa_ne->setText(texto);
    txt_empresa_ns->setText(texto);
    txt_fornecedor_cliente_ne->clear();
    txt_numero_documento_ns->clear();
    result = nota_entrada_relacionada = nota_saida_relacionada = QVariant();
    pc_Notas->setCurrentWidget(ts_nota_entrada);
    // Set explicitly because currentChanged, and with it focaPagina, is not emitted when the entry
    // page was already the current one.
    edt_fornecedor_cliente_ne->setFocus(Qt::OtherFocusReason);
}

// Clearing here covers the exit taken by insereDocumento as well as a close by the user, so typed
// text and a picked sequential do not survive into the next opening.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::closeEvent(QCloseEvent* event)
{
    limpaTela();
    TF_Single_Form5::closeEvent(event);
}

bool TF_Nota_Entrada_Detalhe_Documentos_Novo::eventFilter(QObject* watched, QEvent* event)
{
    // Shared behaviour of a box with a lookup: gaining the focus runs its enter step, losing it
    // runs its exit step, and F3 presses its lookup button. The focus events return false so the
    // box still processes them; F3 returns true and goes no further.
    const auto passo = [&](void (TF_Nota_Entrada_Detalhe_Documentos_Novo::*entra)(),
                           void (TF_Nota_Entrada_Detalhe_Documentos_Novo::*sai)(), QPushButton* botao) {
        if (event->type() == QEvent::FocusIn) platform::Guarded([&] { (this->*entra)(); });
        else if (event->type() == QEvent::FocusOut) platform::Guarded([&] { (this->*sai)(); });
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            botao->click();
            return true;
        }
        return false;
    };
    if (watched == edt_fornecedor_cliente_ne)
        return passo(&TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_fornecedor_cliente_neEnter,
                     &TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_fornecedor_cliente_neExit, b_fornecedor_cliente_ne);
    if (watched == edt_numero_nota_ne)
        return passo(&TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_neEnter,
                     &TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_neExit, b_numero_nota_ne);
    if (watched == edt_romaneio_ns)
        return passo(&TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_romaneio_nsEnter,
                     &TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_romaneio_nsExit, b_romaneio_ns);
    if (watched == edt_numero_nota_ns)
        return passo(&TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_nsEnter,
                     &TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_nsExit, b_numero_nota_ns);
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::focaPagina()
{
    (pc_Notas->currentWidget() == ts_nota_entrada ? edt_fornecedor_cliente_ne : edt_romaneio_ns)->setFocus(Qt::OtherFocusReason);
}

// Empties both pages and forgets the picked documents. The remembered texts are emptied together
// with the boxes: if they kept the old values, the next exit would find a difference and treat the
// clearing as an edit by the user.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::limpaTela()
{
    for (QLineEdit* e : {edt_fornecedor_cliente_ne, edt_numero_nota_ne, edt_especie_ne, edt_serie_ne, edt_romaneio_ns, edt_numero_nota_ns,
                         edt_especie_ns, edt_serie_ns})
        e->clear();
    txt_fornecedor_cliente_ne->clear();
    txt_numero_documento_ns->clear();
    seq_anterior.clear();
    cgc_anterior.clear();
    rom_anterior.clear();
    result = nota_entrada_relacionada = nota_saida_relacionada = QVariant();
}

// Common path of the four lookups: opens the list, puts the returned value in the box and runs the
// box's exit step. For notes that value is the sequential, which the exit step then replaces.
// Picking note 4512 with sequential 88031 puts 88031 in the box for a moment, the exit reads that
// note by result, and the box ends up showing 4512.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::pesquisaDocumento(QLineEdit* caixa, const char* sql, int coluna,
                                                                  const std::function<void()>& saida)
{
    platform::Params parametros;
    const QString texto = QString::fromUtf8(sql);
    // Parameters are bound only when the statement mentions them. The test is a plain substring
    // search, so a list statement with a parameter whose name merely starts with "nota", "cgc" or
    // "romaneio" would also get the shorter one bound.
    if (texto.contains(u":nota"_s)) parametros.bind(u"nota"_s, estaNota());
    if (texto.contains(u":cgc"_s)) parametros.bind(u"cgc"_s, edt_fornecedor_cliente_ne->text().trimmed());
    if (texto.contains(u":romaneio"_s)) parametros.bind(u"romaneio"_s, edt_romaneio_ns->text().trimmed());
    // Emptied before the list opens, so that a value found afterwards can only be a pick made in
    // this call and not one left from an earlier search.
    result = QVariant();
    frame::F_PesquisaGlobal2->Open(texto, parametros, coluna, result, frame::pgWordSearch, 1, 1);
    if (!platform::isNull(result)) {
        caixa->setText(result.toString());
        saida();
    } else {
        // Leaving the list without a pick empties the box, and the exit step is not run from here.
        caixa->clear();
    }
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_fornecedor_cliente_neEnter()
{
    cgc_anterior = edt_fornecedor_cliente_ne->text();
    result = QVariant();
}

// Runs when the focus leaves the box and also straight after a lookup. A different CNPJ drops the
// number, series, species and picked note below it, since they were chosen for the former party.
// An empty box means any party and leaves the name blank.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_fornecedor_cliente_neExit()
{
    if (edt_fornecedor_cliente_ne->text() == cgc_anterior) return;
    // Remembered before the rest, so when a lookup has already run this step, the real loss of
    // focus that follows finds the same text and does not clear a second time.
    cgc_anterior = edt_fornecedor_cliente_ne->text();
    txt_fornecedor_cliente_ne->clear();
    for (QLineEdit* e : {edt_numero_nota_ne, edt_serie_ne, edt_especie_ne}) e->clear();
    nota_entrada_relacionada = QVariant();
    const QString cnpj = edt_fornecedor_cliente_ne->text().trimmed();
    if (!cnpj.isEmpty())
        txt_fornecedor_cliente_ne->setText(banco().scalar(QString::fromUtf8(kSqlNomeParticipante), {{u"cnpj"_s, cnpj}}).toString());
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_neEnter()
{
    // Emptied on entry so that the exit step can tell the two ways of filling the box apart: a
    // value in result there comes from the lookup, and a null means the number was typed.
    result = QVariant();
    seq_anterior = edt_numero_nota_ne->text();
}

// An unchanged number does nothing. A typed one loses the picked note, the series and the species,
// which the user then fills in; a picked one brings in the party, number, series and species of
// the note it identifies.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_neExit()
{
    if (edt_numero_nota_ne->text() == seq_anterior) return;
    seq_anterior = edt_numero_nota_ne->text();
    // Kept in its own member because result is emptied the next time a note box is entered. A null
    // here is what makes gravaDocumento resolve the typed number.
    nota_entrada_relacionada = result;
    if (platform::isNull(result)) {
        // A typed number is resolved when the relation is saved.
        edt_serie_ne->clear();
        edt_especie_ne->clear();
        return;
    }
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlNotaEntrada), {{u"seq"_s, result}});
    if (r.rowCount() == 0) return;
    edt_fornecedor_cliente_ne->setText(r.value(0, 0).toString());
    cgc_anterior = edt_fornecedor_cliente_ne->text();
    txt_fornecedor_cliente_ne->setText(r.value(0, 1).toString());
    edt_numero_nota_ne->setText(r.value(0, 2).toString());
    // The box now shows the note's number in place of the sequential. Without remembering this new
    // text, leaving the box would look like an edit with result possibly empty, and the note just
    // picked would be dropped.
    seq_anterior = edt_numero_nota_ne->text();
    edt_serie_ne->setText(r.value(0, 3).toString());
    edt_especie_ne->setText(r.value(0, 4).toString());
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_romaneio_nsEnter() { rom_anterior = edt_romaneio_ns->text(); }

// A different romaneio drops the note number, series, species and picked note. An empty number
// matters later: gravaDocumento then relates the notes of the whole romaneio and not a single one.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_romaneio_nsExit()
{
    if (edt_romaneio_ns->text() == rom_anterior) return;
    rom_anterior = edt_romaneio_ns->text();
    for (QLineEdit* e : {edt_numero_nota_ns, edt_serie_ns, edt_especie_ns}) e->clear();
    txt_numero_documento_ns->clear();
    nota_saida_relacionada = QVariant();
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_nsEnter()
{
    result = QVariant();
    seq_anterior = edt_numero_nota_ns->text();
}

// Counterpart of edt_numero_nota_neExit for outgoing notes. A typed number keeps the romaneio box
// as it is, because sequencialDocumento uses it to narrow the search; a picked note overwrites it
// with its own romaneio, or with nothing when it has none.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_nsExit()
{
    if (edt_numero_nota_ns->text() == seq_anterior) return;
    seq_anterior = edt_numero_nota_ns->text();
    nota_saida_relacionada = result;
    if (platform::isNull(result)) {
        edt_serie_ns->clear();
        edt_especie_ns->clear();
        txt_numero_documento_ns->clear();
        return;
    }
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlNotaSaida), {{u"seq"_s, result}});
    if (r.rowCount() == 0) return;
    txt_numero_documento_ns->setText(r.value(0, 0).toString());
    edt_numero_nota_ns->setText(r.value(0, 1).toString());
    seq_anterior = edt_numero_nota_ns->text();
    edt_romaneio_ns->setText(r.value(0, 2).toString());
    rom_anterior = edt_romaneio_ns->text();
    edt_serie_ns->setText(r.value(0, 3).toString());
    edt_especie_ns->setText(r.value(0, 4).toString());
}

// setFocus comes first so that the box being left runs its exit step before the list opens. The
// enter step is then called directly, because a box that already has the focus, as when F3 is
// pressed in it, receives no new FocusIn.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::b_fornecedor_cliente_neClick()
{
    edt_fornecedor_cliente_ne->setFocus(Qt::OtherFocusReason);
    edt_fornecedor_cliente_neEnter();
    pesquisaDocumento(edt_fornecedor_cliente_ne, SqlParticipantesComNotas(), 2, [this] { edt_fornecedor_cliente_neExit(); });
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::b_numero_nota_neClick()
{
    edt_numero_nota_ne->setFocus(Qt::OtherFocusReason);
    edt_numero_nota_neEnter();
    // Column 5 is the sequential, which identifies one note, whereas the visible number can repeat
    // across parties, series and species. The list is narrowed by the CNPJ box when it is filled.
    pesquisaDocumento(edt_numero_nota_ne, kSqlNotasEntrada, 5, [this] { edt_numero_nota_neExit(); });
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::b_romaneio_nsClick()
{
    edt_romaneio_ns->setFocus(Qt::OtherFocusReason);
    edt_romaneio_nsEnter();
    // Column 1 is the romaneio number itself, so the box keeps the value returned and the exit
    // step has nothing to translate.
    pesquisaDocumento(edt_romaneio_ns, kSqlRomaneios, 1, [this] { edt_romaneio_nsExit(); });
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::b_numero_nota_nsClick()
{
    edt_numero_nota_ns->setFocus(Qt::OtherFocusReason);
    edt_numero_nota_nsEnter();
    // Column 6 is the outgoing note's sequential; the list is narrowed by the romaneio box when it
    // is filled.
    pesquisaDocumento(edt_numero_nota_ns, kSqlNotasSaida, 6, [this] { edt_numero_nota_nsExit(); });
}

// Resolves the number typed on one page, 0 for entry and otherwise outgoing, into the note's
// sequential. It returns -1 when no single usable note is found, and the user has then been told
// why, so callers stop without a message of their own.
double TF_Nota_Entrada_Detalhe_Documentos_Novo::sequencialDocumento(int tipo)
{
    // The number is compared as a number (the notes' index by number): a text that is none
    // finds no note.
    const QString tipoTexto = tipo == 0 ? u"entrada"_s : u"saída"_s;
    bool numerico = false;
    (tipo == 0 ? edt_numero_nota_ne : edt_numero_nota_ns)->text().trimmed().toDouble(&numerico);
    // Tested before the query because both statements cast the number to numeric, and the database
    // would raise an error on a text such as "12A" where the user should simply be told that the
    // note was not found.
    if (!numerico) {
        (tipo == 0 ? edt_numero_nota_ne : edt_numero_nota_ns)->setFocus(Qt::OtherFocusReason);
        informa(u"A nota de %1 informada não foi localizada. Por favor, verifique os dados!"_s.arg(tipoTexto));
        return -1;
    }
    platform::Result r;
    if (tipo == 0) {
        const QString cgc = edt_fornecedor_cliente_ne->text().trimmed();
        // An empty CNPJ is sent as the word null, which the statement takes as any party. Series
        // and species must equal the stored values here, unlike on the outgoing page, where an
        // empty box does not restrict.
        r = banco().exec(QString::fromUtf8(kSqlSequencialEntrada), {{u"numero"_s, edt_numero_nota_ne->text().trimmed()},
                                                                    {u"serie"_s, edt_serie_ne->text()},
                                                                    {u"especie"_s, edt_especie_ne->text()},
                                                                    {u"cgc"_s, cgc.isEmpty() ? u"null"_s : cgc}});
        edt_numero_nota_ne->setFocus(Qt::OtherFocusReason);
    } else {
        r = banco().exec(QString::fromUtf8(kSqlSequencialSaida), {{u"nota_saida"_s, edt_numero_nota_ns->text().trimmed()},
                                                                  {u"romaneio"_s, edt_romaneio_ns->text().trimmed()},
                                                                  {u"serie"_s, edt_serie_ns->text()},
                                                                  {u"especie"_s, edt_especie_ns->text()}});
        edt_numero_nota_ns->setFocus(Qt::OtherFocusReason);
    }
    if (r.rowCount() == 0) {
        informa(u"A nota de %1 informada não foi localizada. Por favor, verifique os dados!"_s.arg(tipoTexto));
        return -1;
    }
    // The window count is computed before LIMIT 1 takes effect, so the single row returned can
    // carry a quantity of 3. Since the typed data do not tell those notes apart, the user is sent
    // to the lookup.
    if (r.value(0, 2).toInt() > 1) {
        informa(u"Existe mais de uma nota de %1 cadastrada com os parametros informados. \rPor favor, localize a nota desejada pelo botão de pesquisa!"_s
                    .arg(tipoTexto));
        return -1;
    }
    const double sequencial = r.value(0, 0).toDouble();
    // Checked for entry notes alone: outgoing notes take their sequentials from another table, so
    // an equal number there would be a different document.
    if (tipo == 0 && sequencial == estaNota().toDouble()) {
        informa(u"Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"_s);
        limpaTela();
        return -1;
    }
    const QString situacao = r.value(0, 1).toString();
    // The search does not leave out cancelled or refused notes, so one of them gets this specific
    // message and not the one for a note that was not found.
    if (situacao.startsWith(u'C') || situacao.startsWith(u'R')) {
        informa(u"Operação não permitida! Nota Fiscal Cancelada ou Denegada!"_s);
        return -1;
    }
    return sequencial;
}

// True means the document is not related to this note yet and the command may go on; false means
// the user has been told. It expects the sequential, not the visible number.
bool TF_Nota_Entrada_Detalhe_Documentos_Novo::verificaDocumentoRelacionado(const QVariant& relacionada)
{
    // The page in front decides which column is compared. A column name cannot be a bound
    // parameter, so it is joined to the text from one of these two literals, while the values are
    // bound.
    const QString coluna = pc_Notas->currentWidget() == ts_nota_entrada ? u"nota_entrada_relacionada"_s : u"nota_saida_relacionada"_s;
    const QVariant achou = banco().scalar(u"SELECT 1 FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :nota AND "_s
                                              + coluna + u" = CAST(:relacionada AS numeric)"_s,
                                          {{u"nota"_s, estaNota()}, {u"relacionada"_s, relacionada}});
    if (platform::isNull(achou)) return true;
    informa(u"Documento já relacionado!"_s);
    return false;
}

// Keeps an outgoing note from being related to two entry notes, unless the note's category has
// PERMITE_RELACIONAR_ROMANEIO equal to 1. With a romaneio given, its notes are checked and
// notaSaida is ignored; with a null romaneio, notaSaida alone is checked. If several entry notes
// conflict, the message names the lowest number.
bool TF_Nota_Entrada_Detalhe_Documentos_Novo::verificaRomaneioNotaSaida(const QVariant& notaSaida, const QVariant& romaneio)
{
    const QVariant permite = frame::BuscaValor(banco(), u"TULVA_MAT.CATEGORIA_NOTA_ENTRADA"_s, u"PERMITE_RELACIONAR_ROMANEIO"_s,
                                               u"NUMERO"_s, nota_.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).value());
    if (permite.toInt() == 1) return true;
    const QVariant lancada = banco().scalar(QString::fromUtf8(kSqlJaLancada),
                                            {{u"nota"_s, estaNota()}, {u"romaneio"_s, romaneio}, {u"nota_saida"_s, notaSaida}});
    if (platform::isNull(lancada)) return true;
    if (!platform::isNull(romaneio))
        platform::Messages::padrao(u"Operação não permitida: Uma ou mais Notas Saída do Romaneio "_s + romaneio.toString()
                                       + u" já está(ão) lançada(s) na Nota Entrada "_s + lancada.toString() + u" !"_s,
                                   QMessageBox::Critical);
    else
        platform::Messages::padrao(u"Operação não permitida: A Nota Saída Informada já está lançada na Nota Entrada "_s + lancada.toString()
                                       + u" !"_s,
                                   QMessageBox::Critical);
    return false;
}

// Common end of the three ways of saving. escreve does the writing and returns the number of rows;
// fecha then chooses between closing the window and leaving it ready for the next document on the
// same page.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::insereDocumento(bool fecha, const std::function<qint64()>& escreve)
{
    // Every relation of the command in one unit: a failure, or nothing to write, writes none.
    platform::Transaction unidade(banco());
    // Zero rows can only come from the romaneio insert, which selects its rows; the single insert
    // writes one row or fails. That is why the message speaks of the romaneio.
    if (escreve() == 0) {
        unidade.rollback();
        informa(u"Não existem notas disponíveis para o romaneio informado!"_s);
        platform::abortSilently();
    }
    unidade.commit();
    const bool entrada = pc_Notas->currentWidget() == ts_nota_entrada;
    // Cleared after the commit, so when nothing was written the user's data stay in the boxes to
    // be corrected.
    limpaTela();
    if (fecha)
        close();
    else
        (entrada ? edt_fornecedor_cliente_ne : edt_romaneio_ns)->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::insereRelacao(bool fecha, const QVariant& notaSaida, const QVariant& notaEntrada)
{
    // The arguments may be references to nota_entrada_relacionada or nota_saida_relacionada, which
    // limpaTela resets. They still hold their values here because insereDocumento calls the writer
    // before it clears the window, and that order must be kept.
    insereDocumento(fecha, [&] {
        return banco().execute(QString::fromUtf8(kSqlInsereEntrada),
                               {{u"nota"_s, estaNota()}, {u"entrada"_s, notaEntrada}, {u"saida"_s, notaSaida}});
    });
}

// Validates the page in front and saves it by one of three routes: one entry note, one outgoing
// note, or all the available notes of a romaneio. Failed checks leave through abortSilently after
// their message, before anything is written.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::gravaDocumento(bool fecha)
{
    if (pc_Notas->currentWidget() == ts_nota_entrada) {
        if (edt_numero_nota_ne->text().trimmed().isEmpty()) {
            informa(u"Operação não permitida! Uma nota de entrada deve ser informada!"_s);
            platform::abortSilently();
        }
        // A note picked in the list already has its sequential, so the search by number, series
        // and species is made for typed numbers alone.
        if (platform::isNull(nota_entrada_relacionada)) {
            result = sequencialDocumento(0);
            if (result.toDouble() == -1) platform::abortSilently();
            nota_entrada_relacionada = result;
        }
        if (!verificaDocumentoRelacionado(nota_entrada_relacionada)) platform::abortSilently();
        insereRelacao(fecha, 0, nota_entrada_relacionada);
        return;
    }
    const QString romaneioTexto = edt_romaneio_ns->text().trimmed();
    const QString numero = edt_numero_nota_ns->text().trimmed();
    if (romaneioTexto.isEmpty() && numero.isEmpty()) {
        informa(u"Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"_s);
        platform::abortSilently();
    }
    // With the number empty, the romaneio stands for all its notes. If it has five, one cancelled
    // and two already related to this note, the insert writes the other two, provided their
    // company is permitted to the user. When none is left, insereDocumento reports it.
    if (numero.isEmpty()) {
        bool inteiro = false;
        // The romaneio must be a whole number before it reaches the statements: "310" passes,
        // while "310.5" and "A310" are refused here.
        const qlonglong romaneio = romaneioTexto.toLongLong(&inteiro);
        if (!inteiro) {
            informa(u"Operação não permitida! O romaneio informado não é um número válido!"_s);
            platform::abortSilently();
        }
        if (!verificaRomaneioNotaSaida(nota_saida_relacionada, romaneio)) platform::abortSilently();
        // The romaneio's notes this note does not relate yet, one statement for all of them.
        insereDocumento(fecha, [&] {
            return banco().execute(QString::fromUtf8(kSqlInsereRomaneio), {{u"nota"_s, estaNota()}, {u"romaneio"_s, romaneio}});
        });
        return;
    }
    if (platform::isNull(nota_saida_relacionada)) {
        result = sequencialDocumento(1);
        if (result.toDouble() == -1) platform::abortSilently();
        nota_saida_relacionada = result;
    }
    // The order matters: for a single note kSqlJaLancada does not leave out the note being edited.
    // The first check has already ruled out a relation with it, so whatever the second one finds
    // belongs to another entry note.
    if (!verificaDocumentoRelacionado(nota_saida_relacionada) || !verificaRomaneioNotaSaida(nota_saida_relacionada, QVariant()))
        platform::abortSilently();
    insereRelacao(fecha, nota_saida_relacionada, 0);
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::B_GravaClick() { gravaDocumento(true); }

// Saves and stays open for the next document. The callback runs after the commit, so what it reads
// again includes the relation just written; a save that aborts does not reach it.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::B_NovoClick()
{
    gravaDocumento(false);
    if (releDocumentos_) releDocumentos_();
}

} // namespace tulva::entry_notes::subforms
