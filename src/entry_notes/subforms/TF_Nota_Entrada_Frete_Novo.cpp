// "Rateio de Frete": a note whose freight the freight note being edited covers.
#include "entry_notes/subforms/TF_Nota_Entrada_Frete_Novo.h"

#include "entry_notes/base/VinculosNotaEntrada.h"
#include "entry_notes/subforms/RegrasVinculosNota.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

const char* const kSqlFornecedores = R"(
    SELECT /*PRG #1754*/ f.razao_social AS "Razão Social", f.codigo_fornecedor AS "Código", f.cgc AS "CGC",
           f.nome_fantasia AS "Fantasia"
      FROM tulva_mat.fornecedor f)";

// The supplier's notes in the freight note's company, newest emission first.
const char* const kSqlNotasFornecedor = R"(
    SELECT /*PRG #1754*/ n.nota_entrada AS "Nota Entrada", n.serie AS "Série", n.especie AS "Espécie",
           n.data_entrada AS "Data Entrada"
      FROM tulva_mat.nota_entrada n
     WHERE n.codigo_fornecedor = CAST(:fornecedor AS numeric) AND n.codigo_empresa = CAST(:empresa AS numeric)
     ORDER BY n.data_emissao DESC)";

// The notes of one number of the supplier in the company, newest emission first.
const char* const kSqlNotasNumero = R"(
    SELECT /*PRG #1754*/ n.nota_entrada AS "Nota Entrada", n.serie AS "Série", n.especie AS "Espécie",
           n.data_entrada AS "Data Entrada", n.data_emissao AS "Data Emissão", n.sequencial_nota_entrada AS "Sequencial"
      FROM tulva_mat.nota_entrada n
     WHERE n.nota_entrada = CAST(:numero AS numeric) AND n.codigo_fornecedor = CAST(:fornecedor AS numeric)
       AND n.codigo_empresa = CAST(:empresa AS numeric)
     ORDER BY n.data_emissao DESC)";

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

} // namespace

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(VinculosNotaEntrada& detalhe)
    : TF_DetailGrid2(detalhe.janelaVinculos()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Frete_Novo"_s);
    setWindowTitle(u"Rateio de Frete"_s);
    platform::FormBuilder ui(this, detalhe.FreteNota().database());
    platform::DataSource* fonte = &detalhe.FonteFreteNota();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    platform::Area corpo = ui.area(Corpo, Arrange::GridCaptionsAbove);
    DBEdit1 = corpo.edit(u"DBEdit1"_s, campo("CODIGO_FORNECEDOR"), u"Fornecedor"_s, at(1, 0));
    DBEdit1->setFixedWidth(90);
    b_fornecedor = corpo.button(u"b_fornecedor"_s, u"..."_s, at(1, 1));
    b_fornecedor->setFixedWidth(26);
    b_fornecedor->setFocusPolicy(Qt::NoFocus);
    DBText1 = corpo.make<platform::DBText>(u"DBText1"_s, {}, at(1, 2));
    DBText1->setDataSource(fonte);
    DBText1->setDataField(u"RAZAO_SOCIAL"_s);
    DBText1->setStyleSheet(u"font-weight: bold; color: navy;"_s);
    DBEdit2 = corpo.edit(u"DBEdit2"_s, campo("NOTA_ENTRADA"), u"Nota Entrada"_s, at(3, 0));
    DBEdit2->setFixedWidth(90);
    b_Nota = corpo.button(u"b_Nota"_s, u"..."_s, at(3, 1));
    b_Nota->setFixedWidth(26);
    b_Nota->setFocusPolicy(Qt::NoFocus);
    b_Nota->setEnabled(false);
    corpo.stretchColumn(2);
    FirstTabField = DBEdit1;
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    DBEdit1->installEventFilter(this);
    ui.on(b_fornecedor, [this] { b_fornecedorClick(); });
    ui.on(b_Nota, [this] { b_NotaClick(); });
    resize(480, 170);
}

platform::Query& TF_Nota_Entrada_Frete_Novo::linha() { return detalhe_.FreteNota(); }

void TF_Nota_Entrada_Frete_Novo::FormShow() { b_Nota->setEnabled(false); }

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick()
{
    DBEdit1->setFocus();
    QVariant escolhido;
    frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlFornecedores), 2, escolhido, frame::pgWordSearch, 1, 1);
    if (escolhido.isNull() || !escolhido.isValid()) return;
    if (!EmEdicao(linha())) linha().edit();
    linha().field(u"CODIGO_FORNECEDOR"_s).setValue(escolhido);
    DBEdit1Exit();
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit()
{
    platform::Query& q = linha();
    const QVariant codigo = q.field(u"CODIGO_FORNECEDOR"_s).value();
    if (EmEdicao(q)) {
        const QVariant nome = platform::isNull(codigo)
                                  ? QVariant()
                                  : frame::BuscaValor(q.database()->connection(), u"tulva_mat.fornecedor"_s, u"razao_social"_s,
                                                      u"codigo_fornecedor"_s, codigo);
        q.field(u"RAZAO_SOCIAL"_s).setValue(nome);
    }
    b_Nota->setEnabled(!DBEdit1->text().trimmed().isEmpty());
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick()
{
    DBEdit2->setFocus();
    platform::Query& q = linha();
    QVariant escolhida;
    frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlNotasFornecedor),
                                   {{u"fornecedor"_s, q.field(u"CODIGO_FORNECEDOR"_s).value()},
                                    {u"empresa"_s, detalhe_.NotaVinculos().field(u"CODIGO_EMPRESA"_s).value()}},
                                   1, escolhida, frame::pgWordSearch, 1, 2);
    if (escolhida.isNull() || !escolhida.isValid()) return;
    if (!EmEdicao(q)) q.edit();
    q.field(u"NOTA_ENTRADA"_s).setValue(QString::number(escolhida.toDouble(), 'f', 0));
}

bool TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota()
{
    ExecutaOnExit();
    platform::Query& q = linha();
    const QString texto = DBEdit2->text();
    const std::optional<qlonglong> numero = NumeroNotaDigitado(texto);
    const QVariant fornecedor = q.field(u"CODIGO_FORNECEDOR"_s).value();
    const QVariant empresa = detalhe_.NotaVinculos().field(u"CODIGO_EMPRESA"_s).value();
    QList<QVariant> encontradas;
    if (numero && !platform::isNull(fornecedor)) {
        platform::Query notas(*q.database());
        notas.setSql(u"SELECT /*PRG #1754*/ n.sequencial_nota_entrada FROM tulva_mat.nota_entrada n "
                     "WHERE n.nota_entrada = CAST(:numero AS numeric) AND n.codigo_fornecedor = CAST(:fornecedor AS numeric) "
                     "AND n.codigo_empresa = CAST(:empresa AS numeric)"_s);
        notas.bind(u"numero"_s, *numero).bind(u"fornecedor"_s, fornecedor).bind(u"empresa"_s, empresa).open();
        for (notas.first(); !notas.eof(); notas.next()) encontradas << notas.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    }
    QVariant sequencial;
    switch (ResolveNotaFrete(int(encontradas.size()))) {
    case ResolucaoNotaFrete::NaoLocalizada:
        break;
    case ResolucaoNotaFrete::Unica:
        sequencial = encontradas.first();
        break;
    case ResolucaoNotaFrete::Escolha:
        platform::Messages::atencao(TextoVariasNotas(texto.trimmed()), u"Atenção"_s);
        frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlNotasNumero),
                                       {{u"numero"_s, *numero}, {u"fornecedor"_s, fornecedor}, {u"empresa"_s, empresa}}, 6,
                                       sequencial, frame::pgWordSearch, 1, 2);
        break;
    }
    if (platform::isNull(sequencial)) {
        platform::Messages::atencao(TextoNotaNaoLocalizada());
        DBEdit2->setFocus();
        return false;
    }
    if (!EmEdicao(q)) q.edit();
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(sequencial);
    return true;
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick()
{
    if (ObtemSequencialNota()) TF_DetailGrid2::B_GravaClick();
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick()
{
    if (ObtemSequencialNota()) TF_DetailGrid2::B_NovoClick();
}

bool TF_Nota_Entrada_Frete_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit1 && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            b_fornecedor->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace tulva::entry_notes::subforms
