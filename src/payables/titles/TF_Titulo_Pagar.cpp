// "Título a Pagar": the payables list window, its search group and the payable title's rules.
#include "payables/titles/TF_Titulo_Pagar.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "frame/Rotinas.h"
#include "frame/TF_DetailGrid2.h"
#include "frame/UnidadeCache.h"
#include "platform/Abort.h"
#include "payables/titles/AtualizacaoTitulosPagar.h"
#include "payables/titles/FormatoValor.h"
#include "payables/titles/ConsultaTitulosPagar.h"
#include "payables/titles/RegrasListaPagar.h"
#include "payables/titles/ReciboPagar.h"
#include "payables/titles/RelatorioTitulosPagar.h"
#include "payables/titles/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "platform/WaitCursor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::payables::titles {

namespace {

// The "PagFor" pictures, 12 pixels square: a green tick (nothing awaited) and an amber clock (an
// electronic payment awaiting the bank's return).
QPixmap PinturaPagFor(bool aguardando)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (aguardando) {
        pintor.setPen(QPen(QColor(150, 90, 0), 1));
        pintor.setBrush(QColor(255, 190, 0));
        pintor.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        pintor.drawLine(QPointF(6, 6), QPointF(6, 2.5));
        pintor.drawLine(QPointF(6, 6), QPointF(8.5, 7.5));
    } else {
        pintor.setPen(QPen(QColor(0, 140, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath v;
        v.moveTo(1.5, 6.5);
        v.lineTo(4.5, 9.5);
        v.lineTo(10.5, 2.5);
        pintor.drawPath(v);
    }
    return p;
}

} // namespace

QPointer<TF_Titulo_Pagar> F_Titulo_Pagar;

FabricasTitulosPagar& Fabricas()
{
    static FabricasTitulosPagar fabricas;
    return fabricas;
}

namespace {

// The companies of the combo: those the session may work with, and "<Todas>" (0).
const char* const kSqlEmpresa = R"(
    SELECT /*PRG #4043*/ codigo_empresa, texto
      FROM (SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM00') || ') ' || e.razao_social AS texto
              FROM tulva_fis.empresa e
             WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
            UNION ALL
            SELECT 0, '<Todas>') empresas
     ORDER BY texto)";

const char* const kSqlBloqueia = R"(
    SELECT /*PRG #4043*/ coalesce(p.altera_titulo_pagar, 0) AS altera_titulo_pagar
      FROM tulva_fin.parametros p WHERE p.codigo_empresa = :EMPRESA)";

// Everything the checks before post read, in one trip.
// The days back from today a typed title's emission date may lie (0 switches the window off).
const char* const kSqlDiasEmissao = "coalesce((SELECT pc.valor_n FROM tulva_fis.parametro_contabil pc"
                                    " WHERE pc.nome = 'p$dias_emissao_titulo_avulso' LIMIT 1), 0)";

const char* const kSqlLeituras = R"(
    SELECT /*PRG #4043*/
           (SELECT e.sequencial_especie_titulo FROM tulva_fin.especie_titulo e
             WHERE e.codigo_especie = CAST(:especie AS varchar) ORDER BY 1 LIMIT 1) AS especie,
           EXISTS (SELECT 1 FROM tulva_acad.matricula m JOIN tulva_acad.serie s ON s.id_serie = m.id_serie
                     JOIN tulva_acad.curso c ON c.id_curso = s.id_curso
                    WHERE m.id_matricula = CAST(:matricula AS numeric) AND c.codigo_empresa = CAST(:empresa AS numeric)) AS matricula,
           (SELECT coalesce(p.dias_vencimento_futuro_pagar, 0) FROM tulva_fin.parametros p
             WHERE p.codigo_empresa = CAST(:local AS numeric)) AS dias_futuro,
           f.situacao, f.id_entidade,
           EXISTS (SELECT 1 FROM tulva_fin.contrato c JOIN tulva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
                    WHERE c.id_contrato = CAST(:contrato AS numeric) AND tc.tipo IN ('FO', 'DP', 'CG')) AS contrato_existe,
           EXISTS (SELECT 1 FROM tulva_fin.contrato c JOIN tulva_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato
                    WHERE c.id_contrato = CAST(:contrato AS numeric) AND tc.tipo IN ('FO', 'DP', 'CG')
                      AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = CAST(:fornecedor AS numeric))) AS contrato_fornecedor,
           (SELECT coalesce(sum(CAST(h.complemento AS numeric)), 0)
              FROM tulva_fin.historico_ocorrencia h JOIN tulva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
             WHERE h.sequencial_titulo_pagar = CAST(:chave AS numeric) AND o.tipo_complemento = 'N'
               AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1) AS abatimento,
           EXISTS (SELECT 1 FROM tulva.empresas_permitidas ep
                    WHERE ep.username = tulva.usuario_banco() AND ep.codigo_empresa = CAST(:empresa AS numeric)) AS empresa_permitida,
           EXISTS (SELECT 1 FROM tulva.empresas_permitidas ep
                    WHERE ep.username = tulva.usuario_banco() AND ep.codigo_empresa = CAST(:local AS numeric)) AS local_permitido,
           EXISTS (SELECT 1 FROM tulva_fin.especie_titulo_usuario u JOIN tulva_fin.especie_titulo e
                       ON e.sequencial_especie_titulo = u.id_especie_titulo
                    WHERE e.codigo_especie = CAST(:especie AS varchar)
                      AND u.usuario = upper(trim(tulva.usuario_banco()))) AS especie_permitida,
           {dias_emissao} AS dias_emissao,
           left(tulva_fin.descricao_titulo(CAST(:chave AS numeric)), 40) AS descricao_favorecido,
           (SELECT cce.id_conta_corrente_entidade FROM tulva_fin.conta_corrente_entidade cce
              JOIN tulva_mat.fornecedor fv ON fv.id_entidade = cce.id_entidade_favorecido
             WHERE cce.id_entidade = f.id_entidade AND fv.codigo_fornecedor = CAST(:favorecido AS numeric)
             ORDER BY cce.id_conta_corrente_entidade LIMIT 1) AS conta_favorecido,
           (SELECT t.situacao_aprovacao FROM tulva_fin.titulo_pagar t
             WHERE t.sequencial_titulo_pagar = CAST(:chave AS numeric)) AS situacao_gravada,
           (SELECT t.codigo_favorecido FROM tulva_fin.titulo_pagar t
             WHERE t.sequencial_titulo_pagar = CAST(:chave AS numeric)) AS favorecido_gravado
      FROM (SELECT 1) um
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = CAST(:fornecedor AS numeric))";

// The note header of the entry-note detail on screen (its MainTable), while that window exists.
std::optional<NotaEntradaTitulo> NotaDaJanelaAberta()
{
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
    if (!janela || !janela->MainTable || !janela->MainTable->active()) return std::nullopt;
    const platform::Query& nota = *janela->MainTable;
    const auto v = [&nota](const char* c) -> QVariant {
        platform::Field* f = nota.findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    NotaEntradaTitulo n;
    n.sequencialNotaEntrada = platform::valueOrZero(v("SEQUENCIAL_NOTA_ENTRADA"));
    n.codigoEmpresa = platform::valueOrZero(v("CODIGO_EMPRESA"));
    n.codigoFornecedor = v("CODIGO_FORNECEDOR");
    n.codigoCliente = v("CODIGO_CLIENTE");
    n.dataEntrada = v("DATA_ENTRADA").toDate();
    n.valorTotal = platform::valueOrZero(v("VALOR_TOTAL"));
    n.notaEntrada = v("NOTA_ENTRADA").toString();
    n.sequencialCategoriaEntrada = v("SEQUENCIAL_CATEGORIA_ENTRADA");
    n.especie = v("ESPECIE").toString();
    return n;
}

const char* const kValores[] = {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_TITULO",
                                "VALOR_TOTAL", "MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "DESCONTO", "VALOR_JUROS",
                                "TAXA_BOLETO", "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR"};
const char* const kQuatroDecimais[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent) : TF_EntryGrid2(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Título a Pagar"));
    F_Titulo_Pagar = this;
    platform::Database* banco = MainTable->database();
    platform::FormBuilder ui(this, banco);

    Q_TituloPagar = MainTable;
    Q_TituloPagar->setObjectName(QStringLiteral("Q_TituloPagar"));
    DS_TituloPagar = DS_MainTable;
    DS_TituloPagar->setObjectName(QStringLiteral("DS_TituloPagar"));
    UPD_MainTable->setObjectName(QStringLiteral("UpdateSQL1"));
    DefineAtualizacaoTitulosPagar(*UPD_MainTable);
    Q_TituloPagar->setSql(SqlTitulosPagar());
    sql_titulo_pagar = Q_TituloPagar->sql();
    SQL_INICIAL_Filtro = sql_titulo_pagar;
    consulta_ = std::make_unique<ConsultaTitulosPagar>(*Q_TituloPagar);
    Q_TituloPagar->afterOpen = [this, depois = std::move(Q_TituloPagar->afterOpen)](platform::Dataset& ds) {
        if (depois) depois(ds);
        Q_TituloPagarAfterOpen();
    };
    Q_TituloPagar->afterInsert = [this](platform::Dataset&) { Q_TituloPagarAfterInsert(); };
    Q_TituloPagar->beforePost = [this](platform::Dataset&) { Q_TituloPagarBeforePost(); };
    Q_TituloPagar->afterPost = [this](platform::Dataset&) { Q_TituloPagarAfterPost(); };
    Q_TituloPagar->afterEdit = [this](platform::Dataset&) { Q_TituloPagarAfterEdit(); };
    Q_TituloPagar->beforeDelete = [this](platform::Dataset&) { Q_TituloPagarBeforeDelete(); };

    Q_Empresa = ui.query("Q_Empresa", QString::fromUtf8(kSqlEmpresa));
    DS_Empresa = ui.source("DS_Empresa", Q_Empresa);
    Q_BloqueiaAlteracaoTitulo = ui.query("Q_BloqueiaAlteracaoTitulo", QString::fromUtf8(kSqlBloqueia));

    // The search group, above the grid.
    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area filtro = corpo.panel("Panel1", Arrange::Grid);
    static_cast<QBoxLayout*>(Corpo->layout())->insertWidget(0, filtro.widget());
    Combo_Empresa = filtro.make<platform::DBLookupComboBox>(QStringLiteral("Combo_Empresa"), QStringLiteral("Empresa"), at(0, 1, 1, 3));
    Combo_Empresa->keyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->listField = QStringLiteral("TEXTO");
    Combo_Empresa->setMinimumWidth(360);
    platform::Area pesquisa = filtro.group("GroupBox1", "Pesquisa", Arrange::GridCaptionsAbove, at(1, 0, 1, 5));
    ComboBox1 = pesquisa.combo("ComboBox1", "Campo", at(1, 0));
    ComboBox2 = pesquisa.combo("ComboBox2", "Operador", at(1, 1));
    Word_Search = pesquisa.lineEdit("Word_Search", "Conteúdo", at(1, 2));
    Word_Search->setMinimumWidth(260);
    B_Pesquisa = pesquisa.button("B_Pesquisa", "Pesquisar", at(1, 3), "Pesquisar (F9)");
    platform::Area opcoes = pesquisa.nested(Arrange::Row, at(2, 0, 1, 4));
    RB_Maiusculas = opcoes.radio("RB_Maiusculas", "Maiúsculas");
    RB_Minusculas = opcoes.radio("RB_Minusculas", "Minúsculas");
    RB_Identico = opcoes.radio("RB_Identico", "Idêntico");
    RB_Maiusculas->setChecked(true);
    CB_Abertos = opcoes.check("CB_Abertos", "Abertos");
    CB_Liquidados = opcoes.check("CB_Liquidados", "Liquidados");
    CB_Vencidos = opcoes.check("CB_Vencidos", "Vencidos");
    CB_PagFor = opcoes.check("CB_PagFor", "PagFor");
    CB_Abertos->setChecked(true);
    opcoes.stretch();
    pesquisa.stretchColumn(4);
    filtro.stretchColumn(5);
    for (const CampoPesquisa& c : CamposPesquisa()) ComboBox1->addItem(c.item);

    DBGrid1 = Grid;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        return platform::GridColumn{.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura,
                                    .readOnly = true};
    };
    platform::GridColumn pagfor = coluna("RETORNO", "PagFor", 40);
    pagfor.alignment = Qt::AlignCenter;
    DBGrid1->setColumns({
        coluna("CODIGO_EMPRESA", "Empresa", 50), coluna("SEQUENCIAL_TITULO_PAGAR", "Chave", 60),
        coluna("CODIGO_ESPECIE", "Espécie", 45), coluna("NUMERO_TITULO", "Número", 90),
        coluna("CODIGO_FORNECEDOR", "Fornecedor", 65), coluna("RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 220),
        coluna("DATA_VENCIMENTO", "Vencimento", 82), coluna("CIFRA", "Moeda", 45), coluna("VALOR", "Valor", 90),
        coluna("SITUACAO", "Situação", 95), pagfor, coluna("VALOR_ATUALIZADO", "Valor Atualizado", 95),
        coluna("VALOR_PAGO", "Valor Pago", 90), coluna("NUMERO_TITULO_BANCO", "Nº Título Banco", 95),
        coluna("DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 90), coluna("DATA_BAIXA", "Liquidação", 82),
        coluna("CODIGO_TIPO_BAIXA", "Tipo Baixa", 60), coluna("DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 140),
        coluna("CODIGO_BANCO_PAGAMENTO", "Banco Pagamento", 90), coluna("CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento", 100),
        coluna("NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento", 130), coluna("DOCUMENTO_PAGAMENTO", "Documento Pagamento", 130),
    });
    Image1 = PinturaPagFor(false);
    Image2 = PinturaPagFor(true);
    DBGrid1->setCellStyle([this](const platform::GridRow& linha, const platform::GridColumn& coluna, platform::CellStyle& estilo) {
        const QColor cor = CorTexto(linha.value(QStringLiteral("DATA_BAIXA")), linha.value(QStringLiteral("DATA_VENCIMENTO")),
                                    QDate::currentDate(), linha.current() && DBGrid1->hasFocus());
        if (cor.isValid()) estilo.foreground = cor;
        if (coluna.fieldName == QLatin1String("RETORNO")) {
            estilo.picture = ImagemAguardandoRetorno(linha.value(QStringLiteral("RETORNO"))) ? Image2 : Image1;
            estilo.pictureAt = QPoint(14, 2);
        }
    });
    DBGrid1->installEventFilter(this);
    // A mouse release over the grid (its rows or titles, where a column is widened) sets the
    // "PagFor" column back to its width.
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid1->horizontalHeader()->viewport()->installEventFilter(this);

    ui.on(B_Pesquisa, [this] { Pesquisa(); });
    ui.on(Combo_Empresa, &QComboBox::activated, [this] { EmpresaEscolhida(); });
    ui.on(ComboBox1, &QComboBox::currentIndexChanged, [this] { CampoEscolhido(); });
    ui.on(CB_PagFor, &QCheckBox::clicked, [this] {
        if (!CB_PagFor->isChecked()) return;
        const CaixasSituacao c = MarcaPagFor({CB_Abertos->isChecked(), CB_Liquidados->isChecked(), CB_Vencidos->isChecked(), true});
        CB_Abertos->setChecked(c.abertos);
        CB_Liquidados->setChecked(c.liquidados);
        CB_Vencidos->setChecked(c.vencidos);
    });
    ui.on(CB_Liquidados, &QCheckBox::clicked, [this] { CB_PagFor->setChecked(false); });
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (B_Altera->isEnabled()) B_Altera->click();
    });
    CampoEscolhido();

    B_Recibo = AdicionaBotao(QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"), QStringLiteral("Imprime o recibo de pagamento"),
                             B_Sair);
    EscondeBotao(B_Recibo);
    ui.on(B_Recibo, [this] {
        if (Fabricas().recibo) Fabricas().recibo(*this);
        else if (auto* dialogo = qobject_cast<TF_Titulo_Pagar_DataPagamento*>(F_Titulo_Pagar_DataPagamento))
            ImprimeReciboPagar(*this, *dialogo);
    });

    // Creation: the detail and the payment-date dialog from their slots, the change lock of the
    // current company.
    if (Fabricas().detalhe) detalhe_.reset(Fabricas().detalhe(*this));
    F_Titulo_Pagar_Detalhe = detalhe_.get();
    if (Fabricas().dataPagamento) dataPagamento_.reset(Fabricas().dataPagamento(*this));
    else dataPagamento_.reset(new TF_Titulo_Pagar_DataPagamento(this));
    F_Titulo_Pagar_DataPagamento = dataPagamento_.get();
    for (QPushButton* b : {B_Novo, B_Altera, B_Exclui}) b->setEnabled(F_Titulo_Pagar_Detalhe != nullptr);
    Q_BloqueiaAlteracaoTitulo->bind(QStringLiteral("EMPRESA"), frame::EmpresaAtual(banco->connection()));
    Q_BloqueiaAlteracaoTitulo->open();
    resize(1200, 700);
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    // The dataset outlives this object's rules (both go with the window's children).
    for (platform::Dataset::Event* e : {&Q_TituloPagar->beforeOpen, &Q_TituloPagar->afterOpen, &Q_TituloPagar->afterInsert,
                                        &Q_TituloPagar->beforePost, &Q_TituloPagar->afterPost, &Q_TituloPagar->afterEdit,
                                        &Q_TituloPagar->beforeDelete})
        *e = nullptr;
}

void TF_Titulo_Pagar::FormShow()
{
    Q_Empresa->close();
    Q_Empresa->open();
    Combo_Empresa->setListSource(DS_Empresa);
    Combo_Empresa->setCurrentIndex(Combo_Empresa->findData(QVariant(0)));
    if (Combo_Empresa->currentIndex() < 0) Combo_Empresa->setCurrentIndex(Combo_Empresa->findText(QStringLiteral("<Todas>")));
    ComboBox1->setCurrentIndex(0);
    CampoEscolhido();
    titulo = false;
    utiliza_devolucao = 0;
    v_origem = QStringLiteral("T");
    Pesquisa();
    EscondeBotao(B_Recibo, platform::valueOrZero(frame::LeConfig(Q_TituloPagar->database()->connection(),
                                                                 QStringLiteral("RECIBO_TITULO_PAGAR"))) != 1);
    TF_EntryGrid2::FormShow();
    // The record buttons need the detail window: without it (its slot empty) they stay off.
    if (!F_Titulo_Pagar_Detalhe)
        for (QPushButton* b : {B_Novo, B_Altera, B_Exclui}) b->setEnabled(false);
}

void TF_Titulo_Pagar::CampoEscolhido()
{
    ComboBox2->clear();
    ComboBox2->addItems(OperadoresCampo(ComboBox1->currentIndex()));
    ComboBox2->setCurrentIndex(0);
}

void TF_Titulo_Pagar::Pesquisa()
{
    platform::WaitCursor ampulheta;
    PesquisaTitulos p;
    p.campo = ComboBox1->currentIndex();
    p.operador = ComboBox2->currentText();
    p.texto = Word_Search->text();
    p.caixa = RB_Minusculas->isChecked() ? CaixaPesquisa::Minusculas
              : RB_Identico->isChecked() ? CaixaPesquisa::Identico
                                         : CaixaPesquisa::Maiusculas;
    Q_TituloPagar->close();
    Q_TituloPagar->setSql(sql_titulo_pagar);
    consulta_->Pesquisa(Combo_Empresa->keyValue().toDouble(), CB_Abertos->isChecked(), CB_Liquidados->isChecked(),
                        CB_Vencidos->isChecked(), CB_PagFor->isChecked(), p);
}

void TF_Titulo_Pagar::EmpresaEscolhida()
{
    platform::WaitCursor ampulheta;
    Q_TituloPagar->close();
    DefineParametros(*Q_TituloPagar, Combo_Empresa->keyValue().toDouble(), 0, CB_Abertos->isChecked(),
                     CB_Liquidados->isChecked(), CB_Vencidos->isChecked());
    Q_TituloPagar->open();
}

double TF_Titulo_Pagar::EmpresaEscolhidaOuPrimeira() const
{
    // The company of Q_Empresa's current row: the combo's choice, or the first of the list when a
    // caller opened it without choosing.
    if (Combo_Empresa->currentIndex() >= 0 && Combo_Empresa->listSource()) return Combo_Empresa->keyValue().toDouble();
    if (Q_Empresa->active() && !Q_Empresa->isEmpty()) return Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    return 0;
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen()
{
    for (const char* nome : kValores)
        if (platform::Field* f = Q_TituloPagar->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.00");
    for (const char* nome : kQuatroDecimais)
        if (platform::Field* f = Q_TituloPagar->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.0000");
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert()
{
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    const auto define = [this](const char* campo, const QVariant& v) {
        if (platform::Field* f = Q_TituloPagar->findField(QString::fromLatin1(campo))) f->setValue(v);
    };
    const auto razao = [&banco](const QVariant& empresa) {
        return banco.scalar(QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = CAST(:e AS numeric)"),
                            {{QStringLiteral("e"), empresa}});
    };
    // 1. The key from the sequence: a cancelled insert leaves a gap.
    define("SEQUENCIAL_TITULO_PAGAR", frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_TITULO_PAGAR")));
    // 2. The combo's company, or the session's for "<Todas>".
    const QVariant atual = frame::EmpresaAtual(banco);
    const double escolhida = EmpresaEscolhidaOuPrimeira();
    const QVariant empresa = escolhida != 0 ? QVariant(escolhida) : atual;
    define("CODIGO_EMPRESA", empresa);
    define("RAZAO_SOCIAL_EMPRESA", razao(empresa));
    // 3. The local company of the current company's settings, else the current company.
    const QVariant local = banco.scalar(QStringLiteral(R"(
        SELECT coalesce((SELECT p.codigo_empresa_local_tit_pagar FROM tulva_fin.parametros p
                          WHERE p.codigo_empresa = CAST(:e AS numeric)), CAST(:e AS numeric)))"),
                                        {{QStringLiteral("e"), atual}});
    define("CODIGO_EMPRESA_LOCAL", local);
    define("RAZAO_SOCIAL_LOCAL", razao(local));
    // 4. The creator, manual origin, no modality.
    define("CODIGO_USUARIO", static_cast<double>(frame::CodigoUsuarioBanco(banco)));
    define("USUARIO_CRIACAO", frame::UsuarioBanco(banco));
    define("ORIGEM", QStringLiteral("D"));
    define("MODALIDADE_PAGAMENTO", QStringLiteral("00"));
    // 5. The amounts at 0, the discount in percent.
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                          "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                          "VALOR_FECHAMENTO_CAMBIO"})
        define(c, 0);
    define("TIPO_DESCONTO", QStringLiteral("P"));
    define("DESC_TIPO_DESCONTO", QStringLiteral("%"));
    // 6. The user's species: "DUP", else "TIT", else the first other he may use; none: 0.
    const platform::Result especie = banco.exec(QStringLiteral(R"(
        SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao
          FROM tulva_fin.especie_titulo_usuario u
          JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = u.id_especie_titulo
         WHERE u.usuario = upper(trim(tulva.usuario_banco()))
         ORDER BY CASE e.codigo_especie WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END
         LIMIT 1)"));
    if (especie.rowCount()) {
        define("SEQUENCIAL_ESPECIE_TITULO", especie.value(0, 0));
        define("CODIGO_ESPECIE", especie.value(0, 1));
        define("DESCRICAO_ESPECIE_TITULO", especie.value(0, 2));
    } else {
        define("SEQUENCIAL_ESPECIE_TITULO", 0);
        define("CODIGO_ESPECIE", QString());
    }
    // 7. The company's index.
    const platform::Result indice = banco.exec(QStringLiteral(R"(
        SELECT e.codigo_indice, i.descricao FROM tulva_fis.empresa e LEFT JOIN tulva_fin.indice i ON i.codigo_indice = e.codigo_indice
         WHERE e.codigo_empresa = CAST(:e AS numeric))"), {{QStringLiteral("e"), empresa}});
    if (indice.rowCount()) {
        define("CODIGO_INDICE", indice.value(0, 0));
        define("DESCRICAO_INDICE", indice.value(0, 1));
    }
    // 8. The charges shown as the value.
    FormatoDoValor(*Q_TituloPagar, {QStringLiteral("MULTA"), QStringLiteral("MORA_DIARIA"), QStringLiteral("DESPESAS"),
                                    QStringLiteral("ABATIMENTO")});
    // 9. From the entry note being worked on, when there is one.
    {
        if (const std::optional<NotaEntradaTitulo> nota = Fabricas().notaEntrada ? Fabricas().notaEntrada() : NotaDaJanelaAberta()) {
            define("SEQUENCIAL_NOTA_ENTRADA", nota->sequencialNotaEntrada);
            define("CODIGO_EMPRESA", nota->codigoEmpresa);
            if (!nota->codigoFornecedor.isNull() && nota->codigoFornecedor.isValid()) define("CODIGO_FORNECEDOR", nota->codigoFornecedor);
            else define("CODIGO_CLIENTE", nota->codigoCliente);
            define("DATA_EMISSAO", nota->dataEntrada);
            define("ORIGEM", QStringLiteral("M"));
            define("VALOR", nota->valorTotal);
            define("NUMERO_TITULO", nota->notaEntrada);
            bool numero = false;
            const qlonglong n = nota->notaEntrada.trimmed().toLongLong(&numero);
            define("NUMERO_TITULO_BANCO", numero ? QString::number(n) : nota->notaEntrada);
            const platform::Result e = banco.exec(QStringLiteral(R"(
                SELECT coalesce(c.sequencial_especie_titulo, pm.sequencial_especie_default), et.codigo_especie, et.descricao,
                       (SELECT x.sequencial_especie_titulo FROM tulva_fin.especie_titulo x
                         WHERE x.codigo_especie = CAST(:especie AS varchar) ORDER BY 1 LIMIT 1)
                  FROM (SELECT 1) um
                  LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = CAST(:categoria AS numeric)
                  LEFT JOIN tulva_mat.parametro_materiais pm ON pm.codigo_empresa = CAST(:empresa AS numeric)
                  LEFT JOIN tulva_fin.especie_titulo et
                         ON et.sequencial_especie_titulo = coalesce(c.sequencial_especie_titulo, pm.sequencial_especie_default))"),
                                                  {{QStringLiteral("categoria"), nota->sequencialCategoriaEntrada},
                                                   {QStringLiteral("empresa"), nota->codigoEmpresa},
                                                   {QStringLiteral("especie"), nota->especie}});
            if (!e.value(0, 0).isNull()) {
                define("SEQUENCIAL_ESPECIE_TITULO", e.value(0, 0));
                define("CODIGO_ESPECIE", e.value(0, 1));
                define("DESCRICAO_ESPECIE_TITULO", e.value(0, 2));
            } else {
                define("SEQUENCIAL_ESPECIE_TITULO", e.value(0, 3));
            }
            define("RAZAO_SOCIAL_FORNECEDOR",
                   banco.scalar(QStringLiteral("SELECT razao_social FROM tulva_mat.fornecedor WHERE codigo_fornecedor = CAST(:f AS numeric)"),
                                {{QStringLiteral("f"), nota->codigoFornecedor}}));
        }
    }
    // 10. Last, the emission date is the workstation's day, also over the note's entry date.
    define("DATA_EMISSAO", QDate::currentDate());
}

void TF_Titulo_Pagar::Recusa(const titles::Recusa& recusa)
{
    using platform::Messages;
    switch (recusa.tipo) {
    case TipoDialogo::Erro: Messages::padrao(recusa.texto, QMessageBox::Critical); break;
    case TipoDialogo::Informacao: Messages::padrao(recusa.texto, QMessageBox::Information); break;
    case TipoDialogo::Aviso: Messages::padrao(recusa.texto, QMessageBox::Warning); break;
    case TipoDialogo::CaixaAtencao: Messages::padrao(recusa.texto, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atenção")); break;
    }
}

int TF_Titulo_Pagar::DiasEmissaoAvulso()
{
    return static_cast<int>(platform::valueOrZero(
        Q_TituloPagar->database()->connection().scalar(QStringLiteral("SELECT ") + QString::fromUtf8(kSqlDiasEmissao))));
}

namespace {

bool habilita(const platform::Dataset& titulo, int dias)
{
    return HabilitarDataEmissao(titulo.state() == platform::DatasetState::Insert, titulo.field(QStringLiteral("ORIGEM")).asString(), dias);
}

} // namespace

bool TF_Titulo_Pagar::habilitarDataEmissao(const platform::Dataset& titulo) { return habilita(titulo, DiasEmissaoAvulso()); }

bool TF_Titulo_Pagar::ValidaDataEmissao(const platform::Dataset& titulo)
{
    const int dias = DiasEmissaoAvulso();
    if (!habilita(titulo, dias)) return true;
    const auto texto = RecusaDataEmissao(titulo.field(QStringLiteral("DATA_EMISSAO")).value().toDate(), QDate::currentDate(), dias);
    if (!texto) return true;
    Recusa(titles::Recusa{QStringLiteral("DataEmissao"), *texto, TipoDialogo::CaixaAtencao});
    return false;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost()
{
    platform::Query& t = *Q_TituloPagar;
    platform::Connection& banco = t.database()->connection();
    const auto v = [&t](const char* c) -> QVariant {
        platform::Field* f = t.findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    const auto n = [&v](const char* c) { return platform::valueOrZero(v(c)); };
    if (v("MODALIDADE_PAGAMENTO").isNull()) t.field(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QStringLiteral("00"));

    LinhaTituloPagar l;
    l.inserindo = t.state() == platform::DatasetState::Insert;
    l.origem = v("ORIGEM").toString();
    l.razaoSocialFornecedor = v("RAZAO_SOCIAL_FORNECEDOR");
    l.codigoEspecie = v("CODIGO_ESPECIE");
    l.documento = v("DOCUMENTO").toString();
    l.emissao = v("DATA_EMISSAO").toDate();
    l.vencimento = v("DATA_VENCIMENTO").toDate();
    l.desconto = n("DESCONTO");
    l.temDataDesconto = !v("DATA_DESCONTO").isNull();
    l.descTipoDesconto = v("DESC_TIPO_DESCONTO").toString();
    l.idContrato = n("ID_CONTRATO");
    l.idContratoCambio = n("ID_CONTRATO_CAMBIO");
    l.contratoCambio = n("CONTRATO_CAMBIO");
    l.codigoFavorecido = n("CODIGO_FAVORECIDO");

    bool ok = false;
    const qlonglong matricula = l.documento.trimmed().toLongLong(&ok);
    static const QString leituras = QString::fromUtf8(kSqlLeituras).replace(QStringLiteral("{dias_emissao}"), QString::fromUtf8(kSqlDiasEmissao));
    const platform::Result r = banco.exec(leituras, {
        {QStringLiteral("especie"), v("CODIGO_ESPECIE")}, {QStringLiteral("matricula"), ok ? QVariant(matricula) : QVariant()},
        {QStringLiteral("empresa"), v("CODIGO_EMPRESA")}, {QStringLiteral("local"), v("CODIGO_EMPRESA_LOCAL")},
        {QStringLiteral("contrato"), v("ID_CONTRATO")}, {QStringLiteral("fornecedor"), v("CODIGO_FORNECEDOR")},
        {QStringLiteral("chave"), v("SEQUENCIAL_TITULO_PAGAR")}, {QStringLiteral("favorecido"), v("CODIGO_FAVORECIDO")}});
    const auto c = [&r](const char* nome) { return r.value(0, r.columnIndex(QString::fromLatin1(nome))); };
    LeiturasTituloPagar le;
    if (!c("especie").isNull()) le.especie = c("especie").toDouble();
    le.matriculaDaEmpresa = c("matricula").toBool();
    le.temCustos = F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->TemCustos();
    le.diasVencimentoFuturo = platform::valueOrZero(c("dias_futuro"));
    le.situacaoFornecedor = c("situacao").toString();
    le.temEntidade = !c("id_entidade").isNull();
    if (le.temEntidade) le.entidadeAtiva = frame::EntidadeAtiva(banco, c("id_entidade").toDouble()) == 1;
    le.contratoExiste = c("contrato_existe").toBool();
    le.contratoDoFornecedor = c("contrato_fornecedor").toBool();
    le.abatimentoOcorrencias = platform::valueOrZero(c("abatimento"));
    le.empresaPermitida = c("empresa_permitida").toBool();
    le.localPermitido = c("local_permitido").toBool();
    le.especiePermitida = c("especie_permitida").toBool();
    le.diasEmissaoAvulso = static_cast<int>(platform::valueOrZero(c("dias_emissao")));
    le.hoje = QDate::currentDate();
    if (!c("conta_favorecido").isNull()) le.contaFavorecido = c("conta_favorecido").toDouble();
    le.situacaoAprovacaoGravada = c("situacao_gravada").toString();
    l.favorecidoGravado = l.inserindo ? 0 : platform::valueOrZero(c("favorecido_gravado"));

    AjustesTituloPagar a;
    const std::optional<titles::Recusa> recusa = ChecaAntesDeGravar(l, le, a);
    // What the checks before the refusal set is on the row, as each step sets it; a refused
    // supplier leaves the row as it was.
    const auto ajusta = [&t](const char* campo, const QVariant& valor) {
        platform::Field& f = t.field(QString::fromLatin1(campo));
        if (f.value() != valor) f.setValue(valor);
    };
    if (a.sequencialEspecie) ajusta("SEQUENCIAL_ESPECIE_TITULO", *a.sequencialEspecie);
    if (a.descricaoFavorecido) ajusta("FAVORECIDO", c("descricao_favorecido"));
    if (a.abatimento) ajusta("ABATIMENTO", *a.abatimento);
    if (!recusa) {
        ajusta("TIPO_DESCONTO", a.tipoDesconto);
        ajusta("ID_CONTA_CORRENTE_ENTIDADE", a.contaFavorecido ? QVariant(*a.contaFavorecido) : QVariant());
        if (HabilitarDataEmissao(l.inserindo, l.origem, le.diasEmissaoAvulso) && F_Titulo_Pagar_Detalhe)
            F_Titulo_Pagar_Detalhe->TravaDataEmissao();
        return;
    }
    Recusa(*recusa);
    if (F_Titulo_Pagar_Detalhe) {
        if (recusa->nome == u"DataDesconto") F_Titulo_Pagar_Detalhe->FocaDataDesconto();
        if (recusa->nome == u"EspeciePermitida") F_Titulo_Pagar_Detalhe->FocaEspecie();
    }
    throw platform::Abort();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost()
{
    if (!F_Titulo_Pagar_Detalhe) return;
    F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    if (platform::valueOrZero(frame::LeConfig(banco, QStringLiteral("UTILIZA_REPLICACAO_DADOS"))) == 1
        && !Q_TituloPagar->field(QStringLiteral("CODIGO_EMPRESA")).isNull())
        F_Titulo_Pagar_Detalhe->TravaEmpresa();
    F_Titulo_Pagar_Detalhe->AjustaOrigem(Q_TituloPagar->field(QStringLiteral("ORIGEM")).asString() == u"O");
    if (Q_TituloPagar->field(QStringLiteral("ORIGEM")).asString() != u"O") F_Titulo_Pagar_Detalhe->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit()
{
    platform::Query& t = *Q_TituloPagar;
    if (platform::Field* f = t.findField(QStringLiteral("VALOR_LIQUIDO"))) f->displayFormat = QStringLiteral("##,###,##0.00");
    if (F_Titulo_Pagar_Detalhe) {
        F_Titulo_Pagar_Detalhe->AjustaOrigem(t.field(QStringLiteral("ORIGEM")).asString() == u"O");
        if (t.field(QStringLiteral("ORIGEM")).asString() != u"O") F_Titulo_Pagar_Detalhe->desabilita_origem_avulso();
    }
    // The approval and due date as stored now: another session may have approved or moved it.
    const platform::Result r = t.database()->connection().exec(QStringLiteral(R"(
        SELECT situacao_aprovacao, data_vencimento FROM tulva_fin.titulo_pagar
         WHERE sequencial_titulo_pagar = CAST(:k AS numeric))"), {{QStringLiteral("k"), t.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value()}});
    if (!r.rowCount()) return;
    const QString situacao = r.value(0, 0).toString();
    t.field(QStringLiteral("SITUACAO_APROVACAO")).setValue(situacao);
    if (platform::Field* f = t.findField(QStringLiteral("SITUACAO"))) f->setValue(TextoSituacaoAprovacao(situacao));
    platform::Field& vence = t.field(QStringLiteral("DATA_VENCIMENTO"));
    if (vence.value().toDateTime() != r.value(0, 1).toDateTime()) vence.setValue(r.value(0, 1));
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete()
{
    platform::Query& t = *Q_TituloPagar;
    platform::Connection& banco = t.database()->connection();
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT count(*) FILTER (WHERE tipo = 'A'), count(*) FILTER (WHERE tipo = 'V'), count(*) FILTER (WHERE tipo = 'R')
          FROM tulva_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = CAST(:k AS numeric))"),
                                          {{QStringLiteral("k"), t.field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value()}});
    const bool aprovacao = platform::valueOrZero(frame::LeConfig(banco, QStringLiteral("APROVACAO_PAGAMENTO"))) == 1;
    if (const auto recusa = ChecaAntesDeExcluir(v_origem, t.field(QStringLiteral("ORIGEM")).asString(), aprovacao,
                                                r.value(0, 0).toInt(), r.value(0, 1).toInt(), r.value(0, 2).toInt())) {
        Recusa(*recusa);
        throw platform::Abort();
    }
}

void TF_Titulo_Pagar::B_NovoClick()
{
    if (!F_Titulo_Pagar_Detalhe) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela = true;
    F_Titulo_Pagar_Detalhe->NovoRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick()
{
    if (!F_Titulo_Pagar_Detalhe || !Q_TituloPagar->active() || Q_TituloPagar->isEmpty()) return;
    const double chave = Q_TituloPagar->field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    bool altera = Q_TituloPagar->field(QStringLiteral("EXISTE_APROVACAO")).asFloat() == 0
                  && Q_TituloPagar->field(QStringLiteral("EXISTE_VISTO")).asFloat() == 0;
    if (!altera) {
        Q_BloqueiaAlteracaoTitulo->close();
        Q_BloqueiaAlteracaoTitulo->bind(QStringLiteral("EMPRESA"), Q_TituloPagar->field(QStringLiteral("CODIGO_EMPRESA")).value());
        Q_BloqueiaAlteracaoTitulo->open();
        altera = !Q_BloqueiaAlteracaoTitulo->isEmpty()
                 && Q_BloqueiaAlteracaoTitulo->field(QStringLiteral("ALTERA_TITULO_PAGAR")).asFloat() != 0;
    }
    if (altera) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        F_Titulo_Pagar_Detalhe->b_parcela = false;
        F_Titulo_Pagar_Detalhe->AlteraRegistro(*Q_TituloPagar);
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        F_Titulo_Pagar_Detalhe->Exibe();
    }
    F_Titulo_Pagar_Detalhe->ReabreTotais(chave);
}

void TF_Titulo_Pagar::B_ExcluiClick()
{
    if (!F_Titulo_Pagar_Detalhe || !Q_TituloPagar->active() || Q_TituloPagar->isEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar::B_PrintClick()
{
    FiltroListagemPagar filtro;
    filtro.abertos = CB_Abertos->isChecked();
    filtro.liquidados = CB_Liquidados->isChecked();
    filtro.vencidos = CB_Vencidos->isChecked();
    filtro.pagfor = CB_PagFor->isChecked();
    filtro.empresa = Combo_Empresa->currentText();
    platform::Connection& banco = Q_TituloPagar->database()->connection();
    filtro.usuario = frame::UsuarioBanco(banco).trimmed();
    Q_TituloPagar->disableControls();
    try {
        RelatorioTitulosPagar relatorio(*Q_TituloPagar, filtro, &banco);
        relatorio.preview();
    } catch (...) {
        Q_TituloPagar->enableControls();
        throw;
    }
    Q_TituloPagar->enableControls();
}

void TF_Titulo_Pagar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        platform::Guarded([this] { Pesquisa(); });
        return event->accept();
    }
    TF_EntryGrid2::keyPressEvent(event);
}

bool TF_Titulo_Pagar::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the grid moves across its columns, from the last back to the first.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            const QModelIndex atual = DBGrid1->currentIndex();
            const int colunas = DBGrid1->model() ? DBGrid1->model()->columnCount() : 0;
            if (atual.isValid() && colunas > 0)
                DBGrid1->setCurrentIndex(DBGrid1->model()->index(atual.row(), ProximaColuna(atual.column(), colunas)));
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == DBGrid1 || watched == DBGrid1->viewport() || watched == DBGrid1->horizontalHeader()->viewport())) {
        const int pagfor = DBGrid1->columnOfField(QStringLiteral("RETORNO"));
        if (pagfor >= 0) DBGrid1->setColumnWidth(pagfor, 40);
    }
    return TF_EntryGrid2::eventFilter(watched, event);
}

void TF_Titulo_Pagar::SequenciaDevolucao(double empresa, double cliente, double valor)
{
    Q_Empresa->close();
    Q_Empresa->open();
    Q_TituloPagar->close();
    Q_TituloPagar->bind(QStringLiteral("EMPRESA"), Q_Empresa->isEmpty() ? QVariant(0) : Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_TituloPagar->bind(QStringLiteral("CHAVE"), 0);
    Q_TituloPagar->open();
    utiliza_devolucao = 1;
    v_EmpresaDevolucao = empresa;
    v_ClienteDevolucao = cliente;
    v_ValorDevolucao = valor;
    if (F_Titulo_Pagar_Detalhe) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        F_Titulo_Pagar_Detalhe->b_parcela = false;
    }
    Q_TituloPagar->insert();
}

bool TF_Titulo_Pagar::AbreNoTitulo(double chave)
{
    Q_Empresa->close();
    Q_Empresa->open();
    Q_TituloPagar->close();
    DefineParametros(*Q_TituloPagar, 0, chave, true, true, true);
    Q_TituloPagar->open();
    return !Q_TituloPagar->isEmpty();
}

double TF_Titulo_Pagar::SequenciaNovoVencimento()
{
    SQL_INICIAL_Filtro = sql_titulo_pagar;
    Q_TituloPagar->setSql(sql_titulo_pagar);
    AbreNoTitulo(1);
    titulo = true;
    Q_TituloPagar->insert();
    return Q_TituloPagar->field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
}

bool TF_Titulo_Pagar::ReabreEmEdicao(double chave)
{
    if (!AbreNoTitulo(chave)) return false;
    Q_TituloPagar->edit();
    return true;
}

void TF_Titulo_Pagar::ExcluiTituloDaNota()
{
    v_origem = QStringLiteral("O");
    frame::AplicaEmUnidade(Q_TituloPagar->database()->connection(), *Q_TituloPagar, [this] { Q_TituloPagar->remove(); });
}

} // namespace tulva::payables::titles
