// The report of a homologation check's divergences, shown in the preview.
#include "frame/TF_Rel_DivergenciaHomologacao.h"

#include "frame/Homologacao.h"
#include "frame/Rotinas.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/printing/PrintServices.h"

namespace tulva::frame {

namespace {
constexpr double kMargem = 6.35;
} // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(double verificacao, const QString& titulo,
                                                             platform::Database& banco, QWidget* parent)
    : TFilter(parent), Verificacao(verificacao), Q_DivergenciaHomologacaoBoleto(new platform::Query(banco, this)),
      banco_(banco), titulo_(titulo), dados_(*Q_DivergenciaHomologacaoBoleto)
{
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    setWindowTitle(titulo);
    Q_DivergenciaHomologacaoBoleto->setObjectName(QStringLiteral("Q_DivergenciaHomologacaoBoleto"));
    Q_DivergenciaHomologacaoBoleto->setSql(SqlDivergenciaHomologacao());
    montaRelatorio();
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

void TF_Rel_DivergenciaHomologacao::montaRelatorio()
{
    ppReport.title = titulo_;
    ppReport.paperMm = {215.9, 279.4}; // letter
    ppReport.marginTop = ppReport.marginBottom = ppReport.marginLeft = ppReport.marginRight = kMargem;
    ppReport.data = &dados_;
    const double largura = ppReport.contentWidth();

    const platform::ReportFont titulo{QStringLiteral("Arial"), 12, true};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};

    platform::ReportBand& topo = ppReport.band(platform::BandKind::PageHeader);
    topo.height = 50;
    platform::ReportElement& logo = topo.image(0, 0, 30, 15);
    logo.name = QStringLiteral("imgLogo");
    logo.keepAspect = true;
    topo.label(32, 3, largura - 64, 8, ppReport.title, titulo, Qt::AlignCenter).name = QStringLiteral("lblTitulo");
    // Every page shows the first row's account: one check examines one generation.
    const struct {
        const char* legenda;
        const char* coluna;
    } linhas[] = {
        {"Empresa:", "RAZAO_SOCIAL"},
        {"Banco:", "BANCO_DESCRICAO"},
        {"Agência:", "AGENCIA_DESCRICAO"},
        {"Conta Corrente:", "CONTA_DESCRICAO"},
        {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"},
    };
    double y = 17;
    for (const auto& l : linhas) {
        topo.label(0, y, 28, 5, QString::fromUtf8(l.legenda), negrito);
        const QString coluna = QString::fromLatin1(l.coluna);
        topo.label(28, y, largura - 28, 5, {}, normal).compute = [this, coluna] {
            const auto achado = cabecalho_.find(coluna);
            return achado == cabecalho_.end() ? QString() : achado->second;
        };
        y += 5;
    }
    const double colunaCampo = 60, colunaValor = (largura - colunaCampo) / 2;
    topo.label(0, 44, colunaCampo, 5, QStringLiteral("Campo Alterado"), negrito);
    topo.label(colunaCampo, 44, colunaValor, 5, QStringLiteral("Valor Antigo"), negrito);
    topo.label(colunaCampo + colunaValor, 44, colunaValor, 5, QStringLiteral("Valor Novo"), negrito);
    topo.line(0, 49.5, largura, 0);

    platform::ReportBand& detalhe = ppReport.band(platform::BandKind::Detail);
    detalhe.height = 5;
    auto memo = [&](double x, double w, const char* coluna) {
        platform::ReportElement& e = detalhe.field(x, 0.5, w - 2, 4, QString::fromLatin1(coluna), normal,
                                                   Qt::AlignLeft | Qt::AlignTop);
        e.wordWrap = true;
        e.stretch = true;
    };
    memo(0, colunaCampo, "CAMPO_ALTERADO");
    memo(colunaCampo, colunaValor, "VALOR_ANTIGO");
    memo(colunaCampo + colunaValor, colunaValor, "VALOR_NOVO");

    platform::ReportBand& rodape = ppReport.band(platform::BandKind::PageFooter);
    rodape.height = 6;
    rodape.line(0, 0, largura, 0);
    rodape.label(0, 1, 40, 5, QStringLiteral("TELVARRO Software"), negrito);
    rodape.label(45, 1, 14, 5, QStringLiteral("Usuário:"), normal);
    rodape.label(59, 1, 40, 5, {}, normal).name = QStringLiteral("lblUsuario");
    rodape.label(102, 1, 14, 5, QStringLiteral("Emissão:"), normal);
    rodape.system(116, 1, 35, 5, platform::SystemValue::DataHora, normal);
    rodape.system(largura - 40, 1, 40, 5, platform::SystemValue::PaginaDeTotal, normal, Qt::AlignRight | Qt::AlignVCenter);
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    platform::Query& q = *Q_DivergenciaHomologacaoBoleto;
    struct Fecha {
        platform::Query& q;
        ~Fecha() { q.close(); }
    } fecha{q};
    q.close();
    q.bind(QStringLiteral("VERIFICACAO"), Verificacao).open();

    cabecalho_.clear();
    if (!q.isEmpty()) {
        q.first();
        for (const char* coluna : {"RAZAO_SOCIAL", "BANCO_DESCRICAO", "AGENCIA_DESCRICAO", "CONTA_DESCRICAO",
                                   "ESPECIE_COBRANCA_DESCRICAO"}) {
            const platform::Field& campo = q.field(QString::fromLatin1(coluna));
            cabecalho_[QString::fromLatin1(coluna)] = campo.isNull() ? QString() : campo.asString();
        }
    }
    ppReport.band(platform::BandKind::PageFooter).element(QStringLiteral("lblUsuario")).text = UsuarioBanco(banco_.connection());
    ppReport.title = titulo_;
    platform::ReportBand& topo = ppReport.band(platform::BandKind::PageHeader);
    topo.element(QStringLiteral("lblTitulo")).text = ppReport.title;
    platform::ReportElement& logo = topo.element(QStringLiteral("imgLogo"));
    if (logo.visible && !logoCarregado_) {
        logo.image = LogotipoEmpresa(banco_.connection()); // empty when the company has none or it cannot be read
        logoCarregado_ = true;
    }
    Mostra(ppReport.render());
}

void TF_Rel_DivergenciaHomologacao::Mostra(const platform::RenderedReport& paginas)
{
    if (const auto escolha = platform::showPreview(paginas, ppReport.title, true))
        platform::printPages(paginas, *escolha, ppReport.title);
}

} // namespace tulva::frame
