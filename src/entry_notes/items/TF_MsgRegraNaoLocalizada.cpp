#include "entry_notes/items/TF_MsgRegraNaoLocalizada.h"

#include "platform/Dataset.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

QVariant Valor(const platform::Dataset& d, const QString& campo)
{
    const platform::Field* f = d.findField(campo);
    return f ? f->value() : QVariant();
}

QString Texto(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(u"dd/MM/yyyy"_s);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(u"dd/MM/yyyy"_s);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QString NaturezaEstabelecimentoTexto(int natureza)
{
    switch (natureza) {
    case 1: return u"Distribuidor"_s;
    case 2: return u"Fabricante"_s;
    case 3: return u"Operador Logístico"_s;
    case 4: return u"Importador"_s;
    default: return {};
    }
}

QString EnquadramentoIcmsTexto(int enquadramento) { return enquadramento == 1 ? u"Consumidor"_s : QString(); }
QString EnquadramentoPisCofinsTexto(int enquadramento) { return enquadramento == 2 ? u"Simples Nacional"_s : QString(); }

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(QWidget* owner, const platform::Dataset& item, const platform::Dataset& nota)
    : QDialog(owner), item_(item), nota_(nota)
{
    using platform::Arrange;
    using platform::at;
    setObjectName(u"F_MsgRegraNaoLocalizada"_s);
    setWindowTitle(u"ATENÇÃO"_s);
    // The system menu only: no resizing, no minimising.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    platform::FormBuilder ui(this);
    auto* corpo = new QVBoxLayout(this);
    const auto painel = [&](const char* nome) {
        auto* w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(nome));
        corpo->addWidget(w);
        return w;
    };
    pnTop = painel("pnTop");
    pnTop->setAutoFillBackground(true);
    QPalette branco = pnTop->palette();
    branco.setColor(QPalette::Window, Qt::white);
    pnTop->setPalette(branco);
    platform::Area topo = ui.area(pnTop, Arrange::Row);
    QLabel* aviso = topo.label(u"lblMensagem"_s,
                               u"Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto."_s);
    aviso->setWordWrap(true);

    const auto caixa = [](platform::Area& a, const char* nome, const char* rotulo, platform::Place p) {
        QLineEdit* e = a.lineEdit(QString::fromLatin1(nome), QString::fromUtf8(rotulo), p);
        e->setReadOnly(true);
        return e;
    };
    QWidget* meio = painel("pnGrupos");
    platform::Area grupos = ui.area(meio, Arrange::Column);
    platform::Area itemArea = grupos.group(u"gbItem"_s, u" Ítem da Nota Entrada "_s, Arrange::GridCaptionsAbove);
    edtCodigoMaterial = caixa(itemArea, "edtCodigoMaterial", "Material", at(1, 0));
    edtNomeMaterial = caixa(itemArea, "edtNomeMaterial", "", at(1, 1, 1, 3));
    edtCategoria = caixa(itemArea, "edtCategoria", "Categoria", at(3, 0));
    edtNomeCategoria = caixa(itemArea, "edtNomeCategoria", "", at(3, 1, 1, 2));
    edtDataEntrada = caixa(itemArea, "edtDataEntrada", "Data Entrada", at(3, 3));
    platform::Area pis = grupos.group(u"gbPISCOFINS"_s, u" Regra de PIS/COFINS não localizada "_s, Arrange::GridCaptionsAbove);
    edtFornecedorPis = caixa(pis, "edtFornecedorPis", "Fornecedor", at(1, 0));
    edtRazaoPis = caixa(pis, "edtRazaoPis", "", at(1, 1, 1, 2));
    edtNcmPis = caixa(pis, "edtNcmPis", "NCM", at(3, 0));
    DBEdit15 = caixa(pis, "DBEdit15", "Enquadramento", at(3, 1));
    platform::Area icms = grupos.group(u"gbICMS"_s, u" Regra de ICMS não localizada "_s, Arrange::GridCaptionsAbove);
    edtUfOrigem = caixa(icms, "edtUfOrigem", "UF Origem", at(1, 0));
    edtUfDestino = caixa(icms, "edtUfDestino", "UF Destino", at(1, 1));
    DBEdit6 = caixa(icms, "DBEdit6", "Natureza", at(1, 2));
    DBEdit7 = caixa(icms, "DBEdit7", "Enquadramento", at(3, 0));
    edtNcmIcms = caixa(icms, "edtNcmIcms", "NCM", at(3, 1));
    platform::Area ipi = grupos.group(u"gbIPI"_s, u" Regra de IPI não localizada "_s, Arrange::GridCaptionsAbove);
    edtFornecedorIpi = caixa(ipi, "edtFornecedorIpi", "Fornecedor", at(1, 0));
    edtRazaoIpi = caixa(ipi, "edtRazaoIpi", "", at(1, 1, 1, 2));
    edtNcmIpi = caixa(ipi, "edtNcmIpi", "NCM", at(3, 0));
    gbItem = itemArea.as<QGroupBox>();
    gbPISCOFINS = pis.as<QGroupBox>();
    gbICMS = icms.as<QGroupBox>();
    gbIPI = ipi.as<QGroupBox>();
    // The groups show, they take no input.
    for (QGroupBox* g : {gbItem, gbPISCOFINS, gbICMS, gbIPI}) g->setEnabled(false);

    pnBotom = painel("pnBotom");
    platform::Area rodape = ui.area(pnBotom, Arrange::Row);
    rodape.stretch();
    cxButton1 = rodape.button(u"cxButton1"_s, u"OK"_s);
    ui.on(cxButton1, [this] { accept(); });
    setMinimumWidth(560);
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS)
{
    gbICMS->setVisible(FaltaICMS);
    gbIPI->setVisible(FaltaIPI);
    gbPISCOFINS->setVisible(FaltaPISCOFINS);
    const auto i = [this](const char* c) { return Texto(Valor(item_, QString::fromLatin1(c))); };
    const auto n = [this](const char* c) { return Texto(Valor(nota_, QString::fromLatin1(c))); };
    edtCodigoMaterial->setText(i("CODIGO_MATERIAL"));
    edtNomeMaterial->setText(i("NOME_MATERIAL"));
    edtCategoria->setText(n("SEQUENCIAL_CATEGORIA_ENTRADA"));
    edtNomeCategoria->setText(n("NOME_CATEGORIA"));
    edtDataEntrada->setText(n("DATA_ENTRADA"));
    for (QLineEdit* e : {edtFornecedorPis, edtFornecedorIpi}) e->setText(n("CODIGO_FORNECEDOR"));
    for (QLineEdit* e : {edtRazaoPis, edtRazaoIpi}) e->setText(n("RAZAO_SOCIAL_FORNECEDOR"));
    for (QLineEdit* e : {edtNcmPis, edtNcmIcms, edtNcmIpi}) e->setText(i("CODIGO_NCM"));
    edtUfOrigem->setText(n("UF_CLIENTE_FORNECEDOR"));
    edtUfDestino->setText(n("UF_EMPRESA"));
    DBEdit6->setText(NaturezaEstabelecimentoTexto(Valor(nota_, u"NATUREZA_ESTABELECIMENTO"_s).toInt()));
    const int enquadramento = Valor(nota_, u"ENQUADRAMENTO"_s).toInt();
    DBEdit7->setText(EnquadramentoIcmsTexto(enquadramento));
    DBEdit15->setText(EnquadramentoPisCofinsTexto(enquadramento));
    // The height follows the groups shown; the size is then fixed.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(qMax(width(), 560), sizeHint().height());
    platform::Dialogs::exec(*this);
}

} // namespace tulva::entry_notes::items
