// The filter dialog: conditions on a query's columns, turned into a bound condition.
#include "frame/TF_FiltroGlobal.h"

#include "frame/TrechoSQL.h"
#include "platform/DatabaseError.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tulva::frame {

namespace {

platform::Field& CampoDaLista(const platform::Dataset& tabela, const QString& nome)
{
    platform::Field* f = tabela.findField(nome.trimmed());
    if (!f || f->kind() != platform::FieldKind::Data || f->name().contains(u'"'))
        throw platform::Error(QStringLiteral("Campo \"%1\" não pertence à consulta").arg(nome));
    return *f;
}

bool Texto(const platform::Field& f)
{
    return f.type() == platform::FieldType::String || f.type() == platform::FieldType::Memo
        || f.type() == platform::FieldType::Unknown;
}

bool Numero(const platform::Field& f)
{
    switch (f.type()) {
    case platform::FieldType::Integer: case platform::FieldType::LargeInt: case platform::FieldType::Float:
    case platform::FieldType::Numeric: case platform::FieldType::Currency:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList OperadoresFiltro()
{
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
            QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
}

QString MontaCriterio(const QList<CriterioFiltro>& criterios, const platform::Dataset& tabela, QVariantMap& valores)
{
    QStringList partes;
    for (const CriterioFiltro& c : criterios) {
        platform::Field& f = CampoDaLista(tabela, c.campo);
        const QString op = c.operador.trimmed();
        if (!OperadoresFiltro().contains(op))
            throw platform::Error(QStringLiteral("Operador \"%1\" inválido no filtro").arg(c.operador));
        const QString param = QStringLiteral("filtro_%1").arg(valores.size() + 1);
        const QString coluna = QStringLiteral("\"%1\"").arg(f.name());
        if (op == u"Contendo" || op == u"Iniciado" || op == u"Finalizado") {
            const QString antes = op == u"Iniciado" ? QString() : QStringLiteral("'%' || ");
            const QString depois = op == u"Finalizado" ? QString() : QStringLiteral(" || '%'");
            partes << QStringLiteral("UPPER(%1::text) LIKE %2UPPER(:%3)%4").arg(coluna, antes, param, depois);
            valores.insert(param, c.valor.trimmed());
            continue;
        }
        if (Texto(f)) {
            partes << QStringLiteral("UPPER(%1) %2 UPPER(:%3)").arg(coluna, op, param);
            valores.insert(param, c.valor.trimmed());
        } else {
            // The value is read by the field's own rules (decimal comma, dd/MM/yyyy) and bound typed.
            QString texto = c.valor.trimmed();
            if (Numero(f) && texto.contains(u',')) texto.remove(u'.'); // thousands separators of the local format
            const QVariant v = f.convert(texto);
            if (!v.isValid()) throw platform::Error(QStringLiteral("Valor vazio para o campo %1 no filtro").arg(f.name()));
            partes << QStringLiteral("%1 %2 :%3").arg(coluna, op, param);
            valores.insert(param, v);
        }
    }
    return partes.join(QStringLiteral(" AND "));
}

QString MontaFiltro(const QString& sqlInicial, const QString& criterio, const QString& condicaoExtra, const QString& orderBy)
{
    QStringList condicoes;
    if (!criterio.trimmed().isEmpty()) condicoes << u'(' + criterio + u')';
    if (!condicaoExtra.trimmed().isEmpty()) condicoes << u'(' + condicaoExtra + u')';
    if (condicoes.isEmpty() && orderBy.trimmed().isEmpty()) return sqlInicial;
    QString sql = QStringLiteral("SELECT * FROM (\n") + sqlInicial + QStringLiteral("\n) X");
    if (!condicoes.isEmpty()) sql += QStringLiteral("\nWHERE ") + condicoes.join(QStringLiteral(" AND "));
    if (!orderBy.trimmed().isEmpty()) sql += u'\n' + MarcaOrderBy() + QStringLiteral("\nORDER BY ") + orderBy;
    return sql;
}

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TFilter(parent)
{
    setWindowTitle(QStringLiteral("Filtro"));
    auto* corpo = new QVBoxLayout(Corpo);
    auto* linha = new QHBoxLayout;
    ComboCampo = new QComboBox(Corpo);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    ComboOperador = new QComboBox(Corpo);
    ComboOperador->setObjectName(QStringLiteral("ComboOperador"));
    ComboOperador->addItems(OperadoresFiltro());
    edValor = new QLineEdit(Corpo);
    edValor->setObjectName(QStringLiteral("edValor"));
    B_Adiciona = new QPushButton(QStringLiteral("&Adiciona"), Corpo);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Limpa = new QPushButton(QStringLiteral("&Limpa"), Corpo);
    B_Limpa->setObjectName(QStringLiteral("B_Limpa"));
    linha->addWidget(ComboCampo);
    linha->addWidget(ComboOperador);
    linha->addWidget(edValor, 1);
    B_Adiciona->setAutoDefault(false);
    B_Limpa->setAutoDefault(false);
    linha->addWidget(B_Adiciona);
    linha->addWidget(B_Limpa);
    corpo->addLayout(linha);
    ListaCriterios = new QListWidget(Corpo);
    ListaCriterios->setObjectName(QStringLiteral("ListaCriterios"));
    corpo->addWidget(ListaCriterios, 1);
    auto* ordem = new QFormLayout;
    auto* linhaOrdem = new QHBoxLayout;
    ComboOrdem = new QComboBox(Corpo);
    ComboOrdem->setObjectName(QStringLiteral("ComboOrdem"));
    CheckDecrescente = new QCheckBox(QStringLiteral("Decrescente"), Corpo);
    CheckDecrescente->setObjectName(QStringLiteral("CheckDecrescente"));
    linhaOrdem->addWidget(ComboOrdem, 1);
    linhaOrdem->addWidget(CheckDecrescente);
    ordem->addRow(QStringLiteral("Ordem:"), linhaOrdem);
    corpo->addLayout(ordem);
    connect(B_Adiciona, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_AdicionaClick(); }); });
    connect(B_Limpa, &QPushButton::clicked, this, [this] { Criterios.clear(); MostraCriterios(); });
    resize(560, 320);
}

void TF_FiltroGlobal::MostraCriterios()
{
    ListaCriterios->clear();
    for (const CriterioFiltro& c : Criterios) ListaCriterios->addItem(c.campo + u' ' + c.operador + QStringLiteral(" \"") + c.valor + u'"');
}

void TF_FiltroGlobal::B_AdicionaClick()
{
    CriterioFiltro c{ComboCampo->currentData().toString(), ComboOperador->currentText(), edValor->text()};
    // Checked now, so a bad value is refused while the user is still at it.
    QVariantMap teste;
    if (tabela_) MontaCriterio({c}, *tabela_, teste);
    Criterios << c;
    MostraCriterios();
    edValor->clear();
}

void TF_FiltroGlobal::B_OKClick()
{
    if (!platform::Guarded([this] {
            QVariantMap valores;
            const QString criterio = tabela_ ? MontaCriterio(Criterios, *tabela_, valores) : QString();
            QString ordem;
            if (tabela_ && !ComboOrdem->currentData().toString().isEmpty()) {
                const QString campo = ComboOrdem->currentData().toString();
                ordem = QStringLiteral("\"%1\"").arg(CampoDaLista(*tabela_, campo).name());
                if (CheckDecrescente->isChecked()) ordem += QStringLiteral(" DESC");
            }
            UltimoCriterio = criterio;
            Valores = valores;
            UltimoOrderBy = ordem;
        }))
        return;
    accept();
}

bool TF_FiltroGlobal::Filtro(platform::Query*& tabela, bool Oculto, QString& resultado)
{
    if (!tabela) throw platform::Error(QStringLiteral("Filtro sem conjunto de dados"));
    tabela_ = tabela;
    if (SQLInicial.isEmpty()) SQLInicial = tabela->sql();
    if (!Oculto) {
        ComboCampo->clear();
        ComboOrdem->clear();
        ComboOrdem->addItem(QString(), QString());
        for (const auto& f : tabela->fields()) {
            if (f->kind() != platform::FieldKind::Data || !f->visible) continue;
            const QString rotulo = f->displayLabel.isEmpty() ? f->name() : f->displayLabel;
            ComboCampo->addItem(rotulo, f->name());
            ComboOrdem->addItem(rotulo, f->name());
        }
        MostraCriterios();
        if (platform::Dialogs::exec(*this) != QDialog::Accepted) {
            resultado = tabela->sql();
            return false;
        }
    }
    resultado = MontaFiltro(SQLInicial, UltimoCriterio, CondicaoExtra, UltimoOrderBy);
    return true;
}

} // namespace tulva::frame
