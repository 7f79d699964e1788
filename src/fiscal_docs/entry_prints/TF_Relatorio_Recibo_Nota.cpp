// "Recibo Materiais": an entry note's materials receipt, signed off by the user who confirmed it.
#include "fiscal_docs/entry_prints/TF_Relatorio_Recibo_Nota.h"

#include "fiscal_docs/entry_prints/JanelaNotaEntrada.h"
#include "frame/TF_Login_Confirmacao.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <QLineEdit>

#include <algorithm>

namespace tulva::fiscal_docs::entry_prints {

namespace {

// The note's header on every row, one row per item (a note without items keeps one row, for its
// header), by material name.
const char* const kSqlItens = R"(
    SELECT n.nota_entrada, n.codigo_fornecedor, f.razao_social, n.data_entrada,
           i.codigo_material, m.nome, i.unidade_entrada, i.quantidade_und, i.quantidade_conferida
      FROM tulva_mat.nota_entrada n
      LEFT JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
      LEFT JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
     WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)
     ORDER BY m.nome, i.codigo_material)";

// The orders the note delivered, their approval level's users who are users of the server, and
// their items' buyers, each list as its names followed by "; ".
const char* const kSqlTextos = R"(
    WITH ordens AS (
        SELECT o.ano_ordem_compra AS ano, o.numero_ordem_compra AS numero,
               tulva_mat.tipo_alcada(o.ano_ordem_compra, o.numero_ordem_compra) AS tipo,
               tulva_mat.sequencial_alcada(o.ano_ordem_compra, o.numero_ordem_compra) AS alcada
          FROM tulva_mat.ordem_compra_entregue o
         WHERE o.sequencial_nota_entrada = CAST(:nota AS numeric)),
    usuarios_alcada AS (
        SELECT e.usuario FROM ordens o
          JOIN tulva_mat.usuario_alcada_especial e ON e.sequencial_alcada = o.alcada
         WHERE o.tipo = 'E'
        UNION
        SELECT n.usuario FROM ordens o
          JOIN tulva_mat.usuario_alcada n ON n.sequencial_alcada = o.alcada
         WHERE o.tipo = 'N'),
    autorizantes AS (
        SELECT DISTINCT trim(u.username) AS usuario
          FROM tulva.all_users u
         WHERE u.username IN (SELECT trim(a.usuario) FROM usuarios_alcada a)),
    executores AS (
        SELECT DISTINCT trim(i.usuario) AS usuario
          FROM ordens o
          JOIN tulva_mat.item_compra i ON i.ano_ordem_compra = o.ano AND i.numero_ordem_compra = o.numero
         WHERE trim(i.usuario) <> '')
    SELECT coalesce((SELECT string_agg(numero::text || '/' || ano::text || '; ', '' ORDER BY ano, numero) FROM ordens), '')
               AS ordens,
           coalesce((SELECT string_agg(usuario || '; ', '' ORDER BY usuario) FROM autorizantes), '') AS autorizantes,
           coalesce((SELECT string_agg(usuario || '; ', '' ORDER BY usuario) FROM executores), '') AS executores)";

// Null gives blank, so on the receipt a quantity with no value recorded differs from one recorded
// as zero.
QString quantidade(const QVariant& v)
{
    return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("###,###,##0.00"), v.toDouble());
}
// Fixed notation without decimals keeps a code such as 1234567 whole.
QString numero(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 0); }

} // namespace

// Fills lines greedily: each word joins the current line if the two still fit, or else opens the
// next. With words 20 mm wide, a blank of 1 mm and a width of 45, two words take 41 and fit, a
// third would make 62, so three words give 2 lines. The result sets the height of the header's
// lists, so it must be called with the font and width they are printed in.
int LinhasDoTexto(const platform::ReportFont& fonte, const QString& texto, double largura)
{
    // An empty text counts as one line, which keeps a row for its caption.
    int linhas = 1;
    QString linha;
    // Empty parts are skipped because each name in the lists ends in "; ": "ANA; RUI; " gives the
    // two words "ANA;" and "RUI;", with no empty third one.
    for (const QString& palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString junto = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
        // The test on linha lets a word wider than the column stand on a line by itself and count
        // once, instead of adding an empty line before it.
        if (!linha.isEmpty() && platform::textWidthMm(fonte, junto) > largura) {
            ++linhas;
            linha = palavra;
        } else {
            linha = junto;
        }
    }
    return linhas;
}

// Builds the page once, before any note is read. Values reach it through functions that capture
// this and through pointers to the text members, so texts assigned later are seen at layout. Those
// links tie the layout to this very object, and the connection is held by reference and must
// outlive it.
TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(platform::Connection& banco)
    : TF_Relatorio_Default(QStringLiteral("Recibo Materiais")), banco_(banco)
{
    // The portrait width has to be taken before landscape is set; measured afterwards, the
    // difference would be 0 and the base's header and footer would not be stretched.
    const double larguraRetrato = contentWidth();
    landscape = true;
    // The base lays its page header and footer out across a portrait page: across this one the
    // title and the rules reach the right margin, and the footer's date and page stay at its end.
    const double acrescimo = contentWidth() - larguraRetrato;
    QRLabel1.rect.setWidth(QRLabel1.rect.width() + acrescimo);
    QRShape1.rect.setWidth(QRShape1.rect.width() + acrescimo);
    for (platform::ReportElement& e : QRBand4.elements) {
        if (e.kind == platform::ElementKind::Line)
            e.rect.setWidth(e.rect.width() + acrescimo);
        else if (e.rect.left() > 0) // all but the system's name at the left
            e.rect.translate(acrescimo, 0);
    }
    const platform::ReportFont normal{QStringLiteral("Arial"), 9};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 9, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const double w = contentWidth();

    platform::ReportBand& cabecalho = band(platform::BandKind::ColumnHeader);
    auto rotulo = [&](double x, double y, const char* texto) {
        cabecalho.label(x, y, 38, 5, QString::fromUtf8(texto), negrito, Qt::AlignLeft | Qt::AlignTop);
    };
    // Returns the element's address so that posicionaCabecalho can move and resize it later. This
    // and the other addresses kept in listas_ and abaixoDasListas_ rely on the band leaving its
    // elements in place while more are added.
    auto valor = [&](double x, double y, double largura, double altura, std::function<QString()> texto) {
        platform::ReportElement& e = cabecalho.label(x, y, largura, altura, {}, normal, Qt::AlignLeft | Qt::AlignTop);
        e.compute = std::move(texto);
        e.wordWrap = true;
        return &e;
    };
    rotulo(0, 1, "Nota:");
    valor(38, 1, 40, 5, [this] { return numero(cabecalho_.value(QStringLiteral("nota_entrada"))); });
    rotulo(85, 1, "Fornecedor:");
    valor(110, 1, 150, 5, [this] {
        // A null supplier code prints nothing, not a lone " - ". A code without a matching
        // supplier row still prints, with an empty name after the dash.
        const QVariant codigo = cabecalho_.value(QStringLiteral("codigo_fornecedor"));
        if (codigo.isNull()) return QString();
        return numero(codigo) + QStringLiteral(" - ") + cabecalho_.value(QStringLiteral("razao_social")).toString();
    });
    rotulo(0, 7, "Dt. Entrada:");
    valor(38, 7, 40, 5, [this] {
        const QVariant d = cabecalho_.value(QStringLiteral("data_entrada"));
        return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    });
    // The lists of orders and users take as many lines as they need; what follows them is placed
    // under them each time the report is laid out (posicionaCabecalho).
    const struct {
        const char* rotulo;
        const QString* texto;
    } listas[] = {{"O.C.:", &ordens_}, {"Autorizante Compra:", &autorizantes_}, {"Executor Compra:", &executores_}};
    for (const auto& l : listas) {
        // The three lists are all built at the same height, 13, and are spread out by
        // posicionaCabecalho. The order of the array is their order on the page.
        ListaCabecalho lista;
        lista.rotulo = &cabecalho.label(0, 13, 38, 5, QString::fromUtf8(l.rotulo), negrito, Qt::AlignLeft | Qt::AlignTop);
        // Copies the pointer to the member text, not the text, which is still empty here.
        lista.valor = valor(38, 13, w - 38, 5, [t = l.texto] { return *t; });
        lista.texto = l.texto;
        listas_.push_back(lista);
    }
    // The order of insertion matters: posicionaCabecalho takes the first element, this caption, as
    // the anchor of the group and the last, the rule, to find the band's height.
    abaixoDasListas_.push_back(&cabecalho.label(0, 40, 38, 5, QStringLiteral("Receptor Compra:"), negrito,
                                                Qt::AlignLeft | Qt::AlignTop));
    abaixoDasListas_.push_back(valor(38, 40, w - 38, 5, [this] { return receptor_; }));
    // The same x positions and widths are used by the detail fields, so change both together.
    const struct {
        const char* titulo;
        double x, largura;
        bool aDireita;
    } colunas[] = {{"Código", 0, 22, true},        {"Material", 25, 140, false}, {"Und.", 168, 18, false},
                   {"Qtd. Nota", 188, 40, true},   {"Qtd. Conferida", 230, w - 230, true}};
    for (const auto& c : colunas)
        abaixoDasListas_.push_back(&cabecalho.label(c.x, 47, c.largura, 5, QString::fromUtf8(c.titulo), negrito,
                                                    c.aDireita ? direita : Qt::AlignLeft | Qt::AlignVCenter));
    abaixoDasListas_.push_back(&cabecalho.line(0, 52.5, w, 0));
    bandaCabecalho_ = &cabecalho;
    // Must remain the font given to the list values, or the lines counted would not match those
    // printed.
    fonte_ = normal;
    beforePrint = [this] { posicionaCabecalho(); };
    // Gives a consistent header while the texts are still empty: three lists of 5 plus a gap of 1
    // bring y from 13 to 31, the receiver moves from 40 to 31, the rule from 52.5 to 43.5, and the
    // band is 45 high.
    posicionaCabecalho();

    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 5;
    // A note without items still yields one row from the outer joins. Its material and quantities
    // are null, so the number formats leave them blank.
    detalhe.field(0, 0, 22, 5, QStringLiteral("codigo_material"), normal, direita).format = numero;
    detalhe.field(25, 0, 140, 5, QStringLiteral("nome"), normal);
    detalhe.field(168, 0, 18, 5, QStringLiteral("unidade_entrada"), normal);
    detalhe.field(188, 0, 40, 5, QStringLiteral("quantidade_und"), normal, direita).format = quantidade;
    detalhe.field(230, 0, w - 230, 5, QStringLiteral("quantidade_conferida"), normal, direita).format = quantidade;
}

// Lists are set to absolute positions, while the group below them is shifted by the distance from
// where it now stands. It can therefore run before each layout without the shifts adding up: with
// unchanged texts the second shift is 0.
void TF_Relatorio_Recibo_Nota::posicionaCabecalho()
{
    constexpr double kLinha = 4.0; // millimetres a line of the header's font takes
    double y = 13;
    for (ListaCabecalho& l : listas_) {
        // Three lines need 4 x 3 + 1 = 13. If the first list grows to that from one line, y ends
        // at 39 instead of 31 and everything below moves down by 8.
        const double altura = std::max(5.0, kLinha * LinhasDoTexto(fonte_, *l.texto, l.valor->rect.width()) + 1);
        l.rotulo->rect.moveTop(y);
        l.valor->rect.moveTop(y);
        l.valor->rect.setHeight(altura);
        y += altura + 1;
    }
    // Receiver, then the item columns and their rule: placed as built, moved down together.
    const double desloca = y - abaixoDasListas_.front()->rect.top();
    for (platform::ReportElement* e : abaixoDasListas_) e->rect.translate(0, desloca);
    // The last element is the rule under the column titles, so the band ends 1.5 below it.
    bandaCabecalho_->height = abaixoDasListas_.back()->rect.top() + 1.5;
}

// The receiver is cleared too, so this has to come before setReceptorCompra. AbreConsultas
// replaces the other three texts but does not touch the receiver.
void TF_Relatorio_Recibo_Nota::LimpaTextos()
{
    ordens_.clear();
    autorizantes_.clear();
    executores_.clear();
    receptor_.clear();
}

void TF_Relatorio_Recibo_Nota::AbreConsultas(const QVariant& sequencialNotaEntrada)
{
    const platform::Params nota{{QStringLiteral("nota"), sequencialNotaEntrada}};
    const platform::Result itens = banco_.exec(QString::fromUtf8(kSqlItens), nota);
    // Emptied first so that a key matching no note leaves a blank header and not the previous
    // note's values.
    cabecalho_.clear();
    // The query repeats the note's header on each row, so the first row is enough. Values are
    // stored under their column names, the keys the header's functions ask for.
    if (itens.rowCount() > 0)
        for (int c = 0; c < itens.columnCount(); ++c) cabecalho_.insert(itens.columnName(c), itens.value(0, c));
    // Replacing the source destroys the earlier one, so data must be pointed to the new one right
    // after.
    itens_ = std::make_unique<platform::TableRowSource>(itens);
    data = itens_.get();
    // This statement has no FROM in its outer SELECT, so it returns exactly one row, and coalesce
    // turns missing lists into empty text. Row 0 can be read without checking the count, even for
    // a note with no orders.
    const platform::Result textos = banco_.exec(QString::fromUtf8(kSqlTextos), nota);
    ordens_ = textos.value(0, QStringLiteral("ordens")).toString();
    autorizantes_ = textos.value(0, QStringLiteral("autorizantes")).toString();
    executores_ = textos.value(0, QStringLiteral("executores")).toString();
}

// Runs in a fixed order: confirmation, printer choice, then the queries, so a refusal at either
// dialog returns before the receipt is built or its data read.
bool ImprimeReciboNota(JanelaNotaEntrada& janela)
{
    platform::Query& nota = janela.Q_Nota_Entrada();
    platform::Connection& banco = nota.database()->connection();
    frame::TF_Login_Confirmacao login(janela.janelaNotaEntrada(), &banco);
    // The user logged on signs the receipt: only the password is typed.
    login.Usuario->setEnabled(false);
    platform::Dialogs::exec(login);
    // Any value but 1 counts as not confirmed, including a dialog that was closed.
    if (login.conectou != 1) return false;
    platform::PrinterChoice escolha;
    if (!janela.ExecutaPrintDialogNotaEntrada(escolha)) return false;
    TF_Relatorio_Recibo_Nota recibo(banco);
    // Texts are cleared first and the receiver is set last, since clearing would erase it. The
    // header is laid out with these values when print runs.
    recibo.LimpaTextos();
    recibo.AbreConsultas(nota.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // The receiver is the user the login dialog confirmed, written in capitals.
    recibo.setReceptorCompra(login.current_user.toUpper());
    // The result is that of print itself, so a true from here depends on the printing and not just
    // on both dialogs being accepted.
    return recibo.print(escolha);
}

} // namespace tulva::fiscal_docs::entry_prints
