// Page reports read from their description as data.
#include "platform/printing/ReportDescription.h"

#include "platform/Error.h"
#include "platform/Field.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tulva::platform {

namespace {

using Rows = std::function<RowSource*(const QString&)>;

// Throws on every call, and [[noreturn]] lets callers rely on that: alignment() ends without a
// return, and systemValue() dereferences its iterator right after the check.
[[noreturn]] void refuse(const QString& what)
{
    throw Error(QStringLiteral("Descrição de relatório inválida: %1").arg(what));
}

// An empty rows function and a name it does not know are refused alike, so the result is never
// null. The pointer is not owned: it ends up in report->data or inside an element's compute
// function, so the row source has to outlive the report.
RowSource* source(const Rows& rows, const QString& name)
{
    RowSource* r = rows ? rows(name) : nullptr;
    if (!r) refuse(QStringLiteral("a fonte de dados \"%1\" não existe").arg(name));
    return r;
}

// Keys that are absent or of the wrong type keep ReportFont's own defaults, so an element without
// "font" prints in 10-point Arial.
ReportFont font(const QJsonObject& o)
{
    ReportFont f;
    f.family = o.value(u"family").toString(f.family);
    f.size = o.value(u"size").toDouble(f.size);
    f.bold = o.value(u"bold").toBool();
    f.italic = o.value(u"italic").toBool();
    f.underline = o.value(u"underline").toBool();
    return f;
}

// The comparison is case-sensitive ("Left" is refused), and each choice is also centred
// vertically.
Qt::Alignment alignment(const QString& a)
{
    if (a.isEmpty() || a == u"left") return Qt::AlignLeft | Qt::AlignVCenter;
    if (a == u"center") return Qt::AlignHCenter | Qt::AlignVCenter;
    if (a == u"right") return Qt::AlignRight | Qt::AlignVCenter;
    refuse(QStringLiteral("alinhamento \"%1\"").arg(a));
}

SystemValue systemValue(const QString& v)
{
    static const QHash<QString, SystemValue> kValues = {
        {"data", SystemValue::Data}, {"hora", SystemValue::Hora}, {"dataHora", SystemValue::DataHora},
        {"pagina", SystemValue::Pagina}, {"totalPaginas", SystemValue::TotalPaginas}, {"paginaDeTotal", SystemValue::PaginaDeTotal}};
    const auto it = kValues.constFind(v);
    if (it == kValues.constEnd()) refuse(QStringLiteral("valor de sistema \"%1\"").arg(v));
    return *it;
}

// Fills b in place, adding elements in array order. A missing band object arrives here as an empty
// one and gives height 0 with no elements, which a report does not print. detail is the name of
// the report's own row source, needed to tell its fields from those of other sources.
void band(ReportBand& b, const QJsonObject& o, const Rows& rows, const QString& detail)
{
    b.height = o.value(u"height").toDouble();
    for (const QJsonValue& v : o.value(u"elements").toArray()) {
        const QJsonObject e = v.toObject();
        const QJsonArray r = e.value(u"rect").toArray();
        if (r.size() != 4) refuse(QStringLiteral("o retângulo de um elemento precisa de quatro números"));
        const double l = r[0].toDouble(), t = r[1].toDouble(), w = r[2].toDouble(), h = r[3].toDouble();
        const QString kind = e.value(u"kind").toString();
        const ReportFont f = font(e.value(u"font").toObject());
        const Qt::Alignment a = alignment(e.value(u"align").toString());
        ReportElement* el = nullptr;
        if (kind == u"label") el = &b.label(l, t, w, h, e.value(u"text").toString(), f, a);
        else if (kind == u"field") {
            const QString field = e.value(u"field").toString();
            // With detail "CONTRATOS", "CONTRATOS.NOME" has its dot at 9 and becomes the plain
            // field "NOME", while "CLIENTES.NOME" takes the branch for another source. Only the
            // first dot splits, and a name that starts with a dot (dot 0) is used whole.
            const qsizetype dot = field.indexOf(u'.');
            if (dot > 0 && field.left(dot).compare(detail, Qt::CaseInsensitive) != 0) {
                // A field of another source: its current row, read when the band prints.
                RowSource* other = source(rows, field.left(dot));
                el = &b.label(l, t, w, h, {}, f, a);
                // The source was looked up while building, so an unknown name fails before
                // anything prints; the value is read only when the band prints. An exhausted
                // source has no current row and gives empty text.
                el->compute = [other, name = field.mid(dot + 1)] { return other->eof() ? QString() : textOf(other->value(name)); };
            } else {
                el = &b.field(l, t, w, h, dot > 0 ? field.mid(dot + 1) : field, f, a);
            }
        } else if (kind == u"system") el = &b.system(l, t, w, h, systemValue(e.value(u"value").toString()), f, a);
        else if (kind == u"line") el = &b.line(l, t, w, h, e.value(u"pen").toDouble(0.25));
        else if (kind == u"rectangle") el = &b.rectangle(l, t, w, h, e.value(u"pen").toDouble(0.25));
        else if (kind == u"ellipse") el = &b.ellipse(l, t, w, h, e.value(u"pen").toDouble(0.25));
        else refuse(QStringLiteral("tipo de elemento \"%1\"").arg(kind));
        // el is set by now: each branch above assigns it or throws.
        el->name = e.value(u"name").toString();
        el->wordWrap = e.value(u"wordWrap").toBool();
        el->stretch = e.value(u"stretch").toBool();
        el->filled = e.value(u"filled").toBool();
    }
}

} // namespace

std::unique_ptr<Report> ReportFromDescription(const QByteArray& description, const Rows& rows)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(description, &erro);
    // Malformed text and valid JSON that is not an object, such as an array, both land here; the
    // parser's message is used only when there was a parse error.
    if (!doc.isObject()) refuse(erro.error != QJsonParseError::NoError ? erro.errorString() : QStringLiteral("não é um objeto"));
    const QJsonObject o = doc.object();
    auto report = std::make_unique<Report>();
    report->title = o.value(u"title").toString();
    // Anything but two entries leaves the A4 default.
    if (const QJsonArray p = o.value(u"paper").toArray(); p.size() == 2) report->paperMm = {p[0].toDouble(), p[1].toDouble()};
    report->landscape = o.value(u"landscape").toBool();
    // The order is top, right, bottom, left, unlike the order Report declares them in: [10, 15,
    // 20, 25] gives a right margin of 15 and a left margin of 25.
    if (const QJsonArray m = o.value(u"margins").toArray(); m.size() == 4) {
        report->marginTop = m[0].toDouble();
        report->marginRight = m[1].toDouble();
        report->marginBottom = m[2].toDouble();
        report->marginLeft = m[3].toDouble();
    }
    report->printIfEmpty = o.value(u"printIfEmpty").toBool(true);
    const QString detail = o.value(u"data").toString();
    // Without a name, data stays null and detail stays empty, so a dotted field in a band is then
    // looked up as another source.
    if (!detail.isEmpty()) report->data = source(rows, detail);
    static const QHash<QString, BandKind> kBands = {
        {"title", BandKind::Title}, {"pageHeader", BandKind::PageHeader}, {"columnHeader", BandKind::ColumnHeader},
        {"detail", BandKind::Detail}, {"summary", BandKind::Summary}, {"pageFooter", BandKind::PageFooter}};
    const QJsonObject bands = o.value(u"bands").toObject();
    for (auto it = bands.begin(); it != bands.end(); ++it) {
        const auto kind = kBands.constFind(it.key());
        // Group bands are not accepted here; they come only from the "groups" array below.
        if (kind == kBands.constEnd()) refuse(QStringLiteral("banda \"%1\"").arg(it.key()));
        band(report->band(*kind), it.value().toObject(), rows, detail);
    }
    for (const QJsonValue& v : o.value(u"groups").toArray()) {
        const QJsonObject g = v.toObject();
        ReportGroup& group = report->addGroup(g.value(u"field").toString());
        group.newPage = g.value(u"newPage").toBool();
        band(group.header, g.value(u"header").toObject(), rows, detail);
        band(group.footer, g.value(u"footer").toObject(), rows, detail);
    }
    return report;
}

} // namespace tulva::platform
